#include "scripting/LuaManager.h"

#include "assets/ResManager.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"
#include "engine/content/Content.h"
#include "engine/content/SceneLoader.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Register.h"
#include "scripting/LuaAsset.h"
#include "shell/FileUtils.h"
#include "shell/GameScene.h"
#include "shell/NLog.h"

#include <algorithm>

namespace nox {
namespace {

struct HousekeepingTimer {
    double lastGCTime = 0;
    float GCTimeInterval = 0;
};

std::string RelativeName(const std::string& moduleName) {
    return ReplaceAll(moduleName, ".", "/") + ".lua";
}

std::optional<LuaModule> LoadWorkerFile(const std::string& moduleName) {
    for (const std::string& path :
         {"Assets/GameRes/src/" + RelativeName(moduleName), RelativeName(moduleName)}) {
        if (std::optional<std::string> source = FileUtils::ReadAllBytesSafely(path))
            return LuaModule{path, std::move(*source)};
    }
    return std::nullopt;
}

/// None of these uses a service.
const ClassRegistry& WorkerClasses() {
    static const Immortal<ClassRegistry> classes([] {
        ClassRegistry safe;
        RegisterThreadSafe(safe);
        safe.Add<NLog, ColorType>();
        return safe;
    }());
    return *classes;
}

} // namespace

NOX_DESCRIBE(LuaManager, "LuaManager") {
    c.StaticReadOnly("Instance", &LuaManager::Instance);
    c.StaticReadOnly("luaEnv", &LuaManager::luaEnv);
    c.Static("NewManager()", &LuaManager::NewManager);
    c.Method("InitLuaEnv()", &LuaManager::InitLuaEnv);
    c.Method("ReInitLuaEnv()", &LuaManager::ReInitLuaEnv);
    c.Method("InitLuaEnvWithName(name)", &LuaManager::InitLuaEnvWithName);
    c.Method("InitHotFixLua()", &LuaManager::InitHotFixLua);
    c.Method("Clear()", &LuaManager::Clear);
    c.Method("DoString(chunk, chunkName, env)", &LuaManager::DoString, "chunk", LuaTable());
    c.Method("DoFile(name)", &LuaManager::DoFile);
    c.Method("GetTable(name)", &LuaManager::GetTable);
    c.Method("AddSearchPath(path)", &LuaManager::AddSearchPath);
    c.Method("Update(dt)", &LuaManager::Update);
    c.Method("FixedUpdate()", &LuaManager::FixedUpdate);
    c.Static("GC()", &LuaManager::GC);
    c.Static("SetGCInterval(dt)", &LuaManager::SetGCInterval);
    c.Method("LoadFileData(key)", &LuaManager::LoadFileData);
    c.Static("LoadScene(name)", &LuaManager::LoadScene);
    c.Static("LoadSceneAsync(name)", &LuaManager::LoadSceneAsync);
    c.Method("CallLuaFunc(name, obj)", &LuaManager::CallLuaFunc);
    c.Method("CallLuaFuncString(name, param, obj)", &LuaManager::CallLuaFuncString);
    c.Method("InvokeLuaFunc(name, argCount, obj)", &LuaManager::InvokeLuaFunc);
    c.Method("InvokeUiFunc(name, obj)", &LuaManager::InvokeUiFunc);
    c.Method("PushLuaArg(o, index)", &LuaManager::PushLuaArg<const LuaValue&>);
}

LuaManager& LuaManager::Instance() {
    return Service<LuaManager>();
}

std::shared_ptr<LuaManager> LuaManager::NewManager() {
    auto host = std::make_shared<LuaManager>();
    host->_mainInit = Instance()._init;
    return host;
}

void LuaManager::init() {
    if (!*_init)
        Start(ClassRegistry::Instance(),
              [this](const std::string& moduleName) { return LoadScript(moduleName); });
}

void LuaManager::initAtJob() {
    if (*_init)
        return;
    _isInJob = true;
    Start(WorkerClasses(), LoadWorkerFile);
}

void LuaManager::Start(const ClassRegistry& classes, LuaLoader loader) {
    _luaEnv = std::make_unique<LuaEnvironment>(classes);
    _luaEnv->AddLoader(std::move(loader));
    AddSearchPath("src/");
    *_init = true;
}

void LuaManager::InitLuaEnvWithName(std::string_view name) {
    if (*_init)
        return;
    initAtJob();
    DoFile(name);
}

void LuaManager::InitLuaEnv() {
    init();
    DoString("if AddrHotUpdate then AddrHotUpdate:unLoadPakage() end");
    Clear();
    DoFile("main");
}

void LuaManager::ReInitLuaEnv() {
    Stop();
    init();
    DoFile("main");
}

void LuaManager::InitHotFixLua() {
    init();
    Clear();
    DoFile("HotFixManager");
    DoString("HotFixManager:starHotfix()");
}

void LuaManager::Clear() {
    _luaTables.clear();
    invokeFunc = nullptr;
    updateFunc = nullptr;
    fixedUpdateFunc = nullptr;
    invokeUi = nullptr;
}

void LuaManager::Stop() {
    Clear();
    *_init = false;
    _luaEnv.reset();
}

LuaEnvironment& LuaManager::Environment() const {
    if (!_luaEnv)
        throw Error("this Lua host has not been started");
    return *_luaEnv;
}

std::optional<LuaModule> LuaManager::LoadScript(const std::string& moduleName) const {
    for (const std::string& searchPath : searchPaths) {
        const std::string key = searchPath + RelativeName(moduleName);
        try {
            if (const auto asset = ResManager::Instance().AssetSynLoad<LuaAsset>(key)) {
                if (std::optional<std::string> source = asset->GetDecodeBytes())
                    return LuaModule{key, std::move(*source)};
                Log::Warning("{} is damaged, or was packed with another script key", key);
                return std::nullopt;
            }
        } catch (const Error& error) {
            Log::Info("[LuaManager load error] {}", error.what());
        }
    }
    return std::nullopt;
}

void LuaManager::RunErrorHandler(std::string_view errorText, const std::string& chunkName,
                                 const LuaTable& env) const {
    if (_luaEnv)
        _luaEnv->DoString(
            fmt::format("if __G__TRACKBACK__ then __G__TRACKBACK__({}) end", ChunkText(errorText)), chunkName,
            env);
}

template <class Call>
void LuaManager::Contain(const Call& call, const std::string& chunkName, const LuaTable& env) {
    try {
        call();
    } catch (const ScriptError& error) {
        RunErrorHandler(error.Text(), chunkName, env);
        Log::Error(error.what());
    }
}

void LuaManager::DoString(std::string_view chunk, const std::string& chunkName, const LuaTable& env) {
    if (*_mainInit)
        Contain([&] { Environment().DoString(chunk, chunkName, env); }, chunkName, env);
}

void LuaManager::Emit(std::string_view event, std::string_view argument) {
    DoString(EventChunk(event, argument));
}

std::string LuaManager::EventChunk(std::string_view event, std::string_view argument) {
    return fmt::format("nox.emit({}{}{})", ChunkText(event), argument.empty() ? "" : ",", argument);
}

void LuaManager::DoFile(std::string_view name) {
    Environment().DoString(fmt::format("require({})", ChunkText(name)));
}

LuaTable LuaManager::GetTable(std::string_view name) {
    if (const auto cached = _luaTables.find(name); cached != _luaTables.end())
        return cached->second;
    if (!_luaEnv) {
        Log::Warning("{} 过早的调用未初始化Lua环境", name);
        return {};
    }
    LuaTable table = _luaEnv->Globals().Get<LuaTable>(name);
    if (table)
        _luaTables.emplace(name, table);
    return table;
}

void LuaManager::AddSearchPath(std::string_view path) {
    std::string folder = WithSuffix(path, "/");
    if (std::ranges::find(searchPaths, folder) == searchPaths.end())
        searchPaths.push_back(std::move(folder));
}

template <class Function>
const Function& LuaManager::Fetch(Function& cached, std::string_view name) {
    if (!cached)
        cached = GetTable("nox").Get<Function>(name);
    return cached;
}

void LuaManager::CallEveryFrame(const FloatParam& function, float dt) {
    try {
        function(dt);
    } catch (const ScriptError& error) {
        if (std::exchange(updateErrorStr, error.Text()) != error.Text())
            RunErrorHandler(error.Text(), "chunk", {});
        Log::Error(error.what());
    }
}

void LuaManager::Update(float dt) {
    if (_isInJob)
        return DoString(fmt::format("nox.update({})", ChunkNumber(dt)));
    CallEveryFrame(Fetch(updateFunc, "update"), dt);

    HousekeepingTimer& timer = Service<HousekeepingTimer>();
    if (_luaEnv && timer.GCTimeInterval > 0 && Time::Now() - timer.lastGCTime > timer.GCTimeInterval) {
        _luaEnv->Housekeep();
        timer.lastGCTime = Time::Now();
    }
}

void LuaManager::FixedUpdate() {
    CallEveryFrame(Fetch(fixedUpdateFunc, "fixedUpdate"), Time::FIXED_DELTA);
}

void LuaManager::GC() {
    if (LuaEnvironment* environment = luaEnv())
        environment->Housekeep();
}

void LuaManager::SetGCInterval(float dt) {
    Service<HousekeepingTimer>().GCTimeInterval = dt;
}

std::string LuaManager::LoadFileData(const std::string& key) {
    const LoadHandle handle = Content::Instance().Load<TextAsset>(key);
    handle.Wait();
    const auto asset = handle.Result<TextAsset>();
    return asset ? std::string(asset->Text()) : "";
}

void LuaManager::LoadScene(const std::string& name) {
    SceneLoader::Load(name);
}

void LuaManager::LoadSceneAsync(const std::string& name) {
    Log::Info("[LuaManager]LoadSceneAsync {}", name);
    GameScene* controller = GameScene::Instance();
    if (!controller)
        throw Error("the scene has no GameScene to load \"{}\" with", name);
    controller->LoadSceneAsync(name);
}

void LuaManager::CallPoolMethod(std::string_view name, std::string_view arguments, SceneObject* obj) {
    if (const LuaTable pool = GetTable("ObjectPool")) {
        pool.Set("curObj", obj);
        DoString(fmt::format("ObjectPool:{}({})", name, arguments));
    }
}

void LuaManager::CallLuaFunc(std::string_view name, SceneObject* obj) {
    CallPoolMethod(name, "", obj);
}

void LuaManager::CallLuaFuncString(std::string_view name, std::string_view param, SceneObject* obj) {
    CallPoolMethod(name, ChunkText(param), obj);
}

void LuaManager::InvokeLuaFunc(std::string_view name, int argCount, SceneObject* obj) {
    const LuaTable pool = GetTable("ObjectPool");
    if (!pool)
        return;
    if (obj)
        pool.Set("curObj", obj);
    Contain([&] { Fetch(invokeFunc, "invokePool")(name, argCount); });
}

void LuaManager::InvokeUiFunc(std::string_view name, SceneObject* obj) {
    const LuaTable views = GetTable("UiManager");
    if (!views)
        return;
    if (obj)
        views.Set("curUi", obj);
    Contain([&] { Fetch(invokeUi, "invokeUi")(name); });
}

std::string LuaManager::ArgName(int index) {
    if (index < 0)
        throw ArgumentError("there is no argument slot {}", index);
    return "arg" + std::to_string(index);
}

} // namespace nox
