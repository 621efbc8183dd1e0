/*
 * Binds a scene object to the scripts' UiManager by running short chunks when the object is
 * created, started, clicked and destroyed. The chunks name no object; they run with
 * UiManager.curUi set to this one. They go straight to the environment and not through
 * LuaManager::DoString, which would contain their errors.
 */
#include "scripting/LuaComponent.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(Injection, "Injection") {
    c.About("A named text that a scene hands to the scripts, which the host does not read; copied when it "
            "crosses into or out of Lua.");
    c.Constructor("()", [] { return Injection(); }).About("Makes one with an empty name and value.");
    c.Field("name", &Injection::name).About("The name.");
    c.Field("value", &Injection::value).About("The text.");
}

NOX_DESCRIBE(LuaComponent, "LuaComponent") {
    c.About("The older way to bind a view: chunks that call the scripts' table UiManager, whose errors reach "
            "the caller; with no such table at its creation it never does anything.");
    c.Field("luaName", &LuaComponent::luaName)
        .About("The name of the view that UiManager binds to the object.");
    c.Field("injections", &LuaComponent::injections).About("Named texts for the scripts.");
    c.Method("OnLuaClick(luaFunc)", &LuaComponent::OnLuaClick)
        .About("For a button's listeners: calls UiManager:onLuaClick(luaFunc) about this object.");
    c.Method("OnLuaToggle(toggle)", &LuaComponent::OnLuaToggle, nullptr)
        .About("For a toggle's listeners: only logs \"OnLuaToggle\".");
    c.Method("OnLuaToggle2(flag)", &LuaComponent::OnLuaToggle2)
        .About("For a toggle's listeners: only logs \"OnLuaToggle2 True\" or \"OnLuaToggle2 False\".");
    c.Method("OnLuaToggle3(d)", &LuaComponent::OnLuaToggle3)
        .About("For a listener with a text: only logs \"OnLuaToggle3\" followed by it.");
    // A number is turned into text first: 0.5 is logged as "0.5".
    c.Method("OnLuaToggle3(d)", [](LuaComponent& self, double d) {
         self.OnLuaToggle3(fmt::format("{}", d));
     }).About("The same with a number.");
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
    // This reference is kept for the component's life, while the chunks look UiManager up by name
    // each time they run.
    uiMgr = LuaManager::Instance().Environment().Globals().Get<LuaTable>("UiManager");
    // The view is bound before onAwake runs; an empty luaName skips the binding but not onAwake.
    // With luaName "Shop" the chunk is UiManager:bindCurUi('Shop').
    if (uiMgr && !luaName.empty()) {
        const std::string chunk = fmt::format("UiManager:bindCurUi({})", ChunkText(luaName));
        Log::Info(chunk);
        Run(chunk);
    }
    Run("UiManager:onAwake()");
}

void LuaComponent::OnDestroy() {
    // The reference is dropped on scope exit, so after onDestroy has run, and also when that chunk
    // throws.
    const ScopeExit release([this] { uiMgr = {}; });
    Run("UiManager:onDestroy()");
}

void LuaComponent::Run(std::string_view chunk) {
    uiMgr.Set("curUi", GetSceneObject());
    if (uiMgr)
        LuaManager::Instance().Environment().DoString(chunk);
}

} // namespace nox
