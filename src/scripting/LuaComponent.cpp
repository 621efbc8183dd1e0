#include "scripting/LuaComponent.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(Injection, "Injection") {
    c.Constructor("()", [] { return Injection(); });
    c.Field("name", &Injection::name);
    c.Field("value", &Injection::value);
}

NOX_DESCRIBE(LuaComponent, "LuaComponent") {
    c.Field("luaName", &LuaComponent::luaName);
    c.Field("injections", &LuaComponent::injections);
    c.Method("OnLuaClick(luaFunc)", &LuaComponent::OnLuaClick);
    c.Method("OnLuaToggle(toggle)", &LuaComponent::OnLuaToggle, nullptr);
    c.Method("OnLuaToggle2(flag)", &LuaComponent::OnLuaToggle2);
    c.Method("OnLuaToggle3(d)", &LuaComponent::OnLuaToggle3);
    c.Method("OnLuaToggle3(d)",
             [](LuaComponent& self, double d) { self.OnLuaToggle3(fmt::format("{}", d)); });
}

void LuaComponent::OnLuaClick(std::string_view luaFunc) {
    Run(fmt::format("UiManager:onLuaClick({})", ChunkText(luaFunc)));
}

void LuaComponent::OnLuaToggle(Object*) {
    Log::Info("OnLuaToggle ");
}

void LuaComponent::OnLuaToggle2(bool flag) {
    Log::Info("OnLuaToggle2 {}", ToTitleText(flag));
}

void LuaComponent::OnLuaToggle3(const std::string& d) {
    Log::Info("OnLuaToggle3 {}", d);
}

void LuaComponent::OnCreate() {
    uiMgr = LuaManager::Instance().Environment().Globals().Get<LuaTable>("UiManager");
    if (uiMgr && !luaName.empty()) {
        const std::string chunk = fmt::format("UiManager:bindCurUi({})", ChunkText(luaName));
        Log::Info(chunk);
        Run(chunk);
    }
    Run("UiManager:onAwake()");
}

void LuaComponent::OnDestroy() {
    const ScopeExit release([this] { uiMgr = {}; });
    Run("UiManager:onDestroy()");
}

void LuaComponent::Run(std::string_view chunk) {
    uiMgr.Set("curUi", GetSceneObject());
    if (uiMgr)
        LuaManager::Instance().Environment().DoString(chunk);
}

} // namespace nox
