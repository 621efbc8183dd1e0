/*
 * Owns a Lua environment and carries calls from the host to its scripts. A host starts through
 * init for the main state or initAtJob for a worker, and can start again after Stop. Calls take
 * two paths: source chunks run by DoString, and functions fetched from the global nox and cached
 * until Clear. The bridge to ObjectPool and UiManager first writes the object and arguments into
 * the table and then makes the call, so that order must be kept.
 */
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

// Kept as a service, so the timer and its interval outlive a restart of the environment. The
// default interval of 0 leaves the timed step off.
struct HousekeepingTimer {
    double lastGCTime = 0;
    float GCTimeInterval = 0;
};

// Turns dots into folders: "ui.shop" becomes "ui/shop.lua".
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
    // A local static is built once, even when two threads ask for it first at the same moment.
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
    c.About("Hosts a Lua environment: Instance is the main host, in whose state the game's scripts run. An "
            "error that a call contains goes to the scripts' __G__TRACKBACK__ and to the log, and the caller "
            "carries on.");
    c.StaticReadOnly("Instance", &LuaManager::Instance).About("The main host.");
    c.StaticReadOnly("luaEnv", &LuaManager::luaEnv)
        .About("The main host's environment; nil before it has started.");
    c.Static("NewManager()", &LuaManager::NewManager)
        .About("A separate host with nothing started, for a worker state.");
    c.Method("InitLuaEnv()", &LuaManager::InitLuaEnv)
        .About("Has the scripts unload themselves, forgets the cached tables and functions, then requires "
               "main again in the same environment.");
    c.Method("ReInitLuaEnv()", &LuaManager::ReInitLuaEnv)
        .About("Disposes the environment, whose references turn inert, and requires main in a new one; a "
               "script of the old one may call it.");
    c.Method("InitLuaEnvWithName(name)", &LuaManager::InitLuaEnvWithName)
        .About("Starts a worker's environment, whose modules are plain files, and requires the module of "
               "that name; nothing happens on a host that has started.");
    c.Method("InitHotFixLua()", &LuaManager::InitHotFixLua)
        .About("Starts the host if need be, forgets the cached tables and functions, requires HotFixManager "
               "and runs HotFixManager:starHotfix().");
    c.Method("Clear()", &LuaManager::Clear)
        .About("Forgets the cached tables and the functions fetched from the global nox.");
    c.Method("DoString(chunk, chunkName, env)", &LuaManager::DoString, "chunk", LuaTable())
        .About("Runs a chunk of Lua source, named chunkName in messages, with env as its global table when "
               "given, and contains its errors; it does nothing before the main host has started.");
    c.Method("DoFile(name)", &LuaManager::DoFile).About("Requires the module; its errors reach the caller.");
    c.Method("GetTable(name)", &LuaManager::GetTable)
        .About("The global table of that name, as it was when first asked for; nil, with a warning, when "
               "there is none.");
    c.Method("AddSearchPath(path)", &LuaManager::AddSearchPath)
        .About("Adds a folder, below the content, that require looks in, after those already there; \"/\" is "
               "added at its end if it has none.");
    c.Method("Update(dt)", &LuaManager::Update)
        .About("Calls nox.update(dt), dt in seconds, and runs the timed housekeeping step when it is due; "
               "the frame calls it for the main host.");
    c.Method("FixedUpdate()", &LuaManager::FixedUpdate)
        .About(
            "Calls nox.fixedUpdate with the fixed step, in seconds; the frame calls it for the main host.");
    c.Static("GC()", &LuaManager::GC)
        .About("Runs the housekeeping step of the main host now, releasing the Lua values that the host has "
               "let go of; it is not a garbage collection.");
    c.Static("SetGCInterval(dt)", &LuaManager::SetGCInterval)
        .About("Sets the seconds of game time between timed housekeeping steps; 0 or less turns them off.");
    c.Method("LoadFileData(key)", &LuaManager::LoadFileData)
        .About("The text of the text asset of that key, loaded here and now; empty when there is none.");
    c.Static("LoadScene(name)", &LuaManager::LoadScene)
        .About("Loads a scene of the package by name, here and now; a missing or damaged one is an error.");
    c.Static("LoadSceneAsync(name)", &LuaManager::LoadSceneAsync)
        .About("Has the GameScene load a scene over the next frames, with its progress display; an error "
               "when there is no GameScene.");
    c.Method("CallLuaFunc(name, obj)", &LuaManager::CallLuaFunc)
        .About("Sets ObjectPool.curObj to obj and runs ObjectPool:name() through DoString.");
    c.Method("CallLuaFuncString(name, param, obj)", &LuaManager::CallLuaFuncString)
        .About("Sets ObjectPool.curObj to obj and runs ObjectPool:name(param) through DoString.");
    c.Method("InvokeLuaFunc(name, argCount, obj)", &LuaManager::InvokeLuaFunc)
        .About("Sets ObjectPool.curObj to obj unless it is nil, then calls nox.invokePool(name, argCount).");
    c.Method("InvokeUiFunc(name, obj)", &LuaManager::InvokeUiFunc)
        .About("Sets UiManager.curUi to obj unless it is nil, then calls nox.invokeUi(name).");
    c.Method("PushLuaArg(o, index)", &LuaManager::PushLuaArg<const LuaValue&>)
        .About("Writes the value into ObjectPool's argument slot \"arg\" .. index; a negative index is an "
               "error.");
}

LuaManager& LuaManager::Instance() {
    return Service<LuaManager>();
}

std::shared_ptr<LuaManager> LuaManager::NewManager() {
    auto host = std::make_shared<LuaManager>();
    // The flag itself is shared, so the worker sees later starts and stops of the main host.
    // memoryLimit is a copy, which later changes there do not reach.
    host->_mainInit = Instance()._init;
    host->memoryLimit = Instance().memoryLimit;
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

// The flag is raised last, so that whoever watches it finds the loader and the search path in
// place. On a restart "src/" is already listed and is not added twice.
void LuaManager::Start(const ClassRegistry& classes, LuaLoader loader) {
    _luaEnv = std::make_unique<LuaEnvironment>(classes, memoryLimit);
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
    // The scripts unload while their modules are still there; where AddrHotUpdate is not defined,
    // the chunk does nothing. An error in it is contained, while one in main reaches the caller.
    DoString("if AddrHotUpdate then AddrHotUpdate:unLoadPakage() end");
    Clear();
    DoFile("main");
}

void LuaManager::ReInitLuaEnv() {
    // Unlike InitLuaEnv, this does not ask the scripts to unload, and their global state is lost.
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

// Needed whenever scripts may have replaced their globals, since the caches would go on serving
// the old tables and functions. The next use looks them up again.
void LuaManager::Clear() {
    _luaTables.clear();
    invokeFunc = nullptr;
    updateFunc = nullptr;
    fixedUpdateFunc = nullptr;
    invokeUi = nullptr;
}

void LuaManager::Stop() {
    // The cached references go first, while their environment still exists. The flag falls before
    // the environment is destroyed, so that DoString turns chunks away from then on.
    Clear();
    *_init = false;
    _luaEnv.reset();
}

LuaEnvironment& LuaManager::Environment() const {
    if (!_luaEnv)
        throw Error("this Lua host has not been started");
    return *_luaEnv;
}

// Walks the search paths in order and takes the first asset found. One that does not decipher ends
// the search, so a later folder cannot quietly stand in for a damaged module; a path whose load
// throws an Error is logged and the next is tried.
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
    // The failed call may itself have stopped the host, so the environment is checked first.
    if (_luaEnv)
        _luaEnv->DoString(
            fmt::format("if __G__TRACKBACK__ then __G__TRACKBACK__({}) end", ChunkText(errorText)), chunkName,
            env);
}

// Catches ScriptError alone; an exception of an unrelated type still reaches the caller. The
// scripts' handler runs under the chunk name and environment of the call that failed.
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
    // This tests the main host's flag, which for the main host is its own. A worker's chunks are
    // therefore dropped once the main host stops, though the worker's environment still exists.
    if (*_mainInit)
        Contain([&] { Environment().DoString(chunk, chunkName, env); }, chunkName, env);
}

void LuaManager::Emit(std::string_view event, std::string_view argument) {
    DoString(EventChunk(event, argument));
}

std::string LuaManager::EventChunk(std::string_view event, std::string_view argument) {
    // The comma appears only with an argument, which goes in as it stands; a text must already
    // have been through ChunkText.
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
    // Only a table that exists is cached, so a missing one is looked up again on each request and
    // is found once the scripts have created it.
    if (table)
        _luaTables.emplace(name, table);
    return table;
}

void LuaManager::AddSearchPath(std::string_view path) {
    // The suffix is added before the comparison, so "mods" and "mods/" count as one folder. A
    // worker's loader does not consult this list.
    std::string folder = WithSuffix(path, "/");
    if (std::ranges::find(searchPaths, folder) == searchPaths.end())
        searchPaths.push_back(std::move(folder));
}

// An empty function is looked up again at each use until nox provides it; a found one is kept
// until Clear, even if the scripts assign another.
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
        // exchange stores the new text and returns the one before, so an error repeated every
        // frame reaches the scripts' handler once but the log each time. Errors A, A, B, A call
        // the handler for the first, third and fourth. Update and FixedUpdate share this memory,
        // and a frame without an error does not reset it.
        if (std::exchange(updateErrorStr, error.Text()) != error.Text())
            RunErrorHandler(error.Text(), "chunk", {});
        Log::Error(error.what());
    }
}

void LuaManager::Update(float dt) {
    // A worker sends its tick as a contained chunk and returns before the housekeeping timer,
    // which belongs to the whole application.
    if (_isInJob)
        return DoString(fmt::format("nox.update({})", ChunkNumber(dt)));
    CallEveryFrame(Fetch(updateFunc, "update"), dt);

    HousekeepingTimer& timer = Service<HousekeepingTimer>();
    // The update just run may have stopped the host, so _luaEnv is tested. With an interval of 10
    // and the last step at 100, the next runs in the first frame after 110.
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
    // The text is copied out, so the result does not depend on the asset afterwards.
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

// The name goes into the chunk bare and must be a Lua identifier, while arguments must be finished
// Lua source: onI18n with the text "Start" gives ObjectPool:onI18n('Start'). obj is written even
// when null, unlike in InvokeLuaFunc.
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

// Calls a cached function instead of building a chunk. PushLuaArg must have filled the argument
// slots beforehand; argCount is passed on as given.
void LuaManager::InvokeLuaFunc(std::string_view name, int argCount, SceneObject* obj) {
    const LuaTable pool = GetTable("ObjectPool");
    if (!pool)
        return;
    if (obj)
        pool.Set("curObj", obj);
    // The function is fetched inside Contain, so a script error raised by the lookup is contained
    // as well.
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
    // Index 0 is accepted and gives "arg0"; a negative index throws before PushLuaArg writes
    // anything.
    if (index < 0)
        throw ArgumentError("there is no argument slot {}", index);
    return "arg" + std::to_string(index);
}

} // namespace nox
