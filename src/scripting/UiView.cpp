/*
 * Sends a view's binding, start, end and clicks to UiManager. The click entry points all end in
 * SendClick, which writes a line of Lua source and runs it. Objects cannot be written as source,
 * so the view and the clicked object travel in the table's fields curUi and target, set before the
 * line runs.
 */
#include "scripting/UiView.h"

#include "engine/base/Log.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/UiEvents.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(UiView, "UiView") {
    c.About("A LuaObject that is bound, started and destroyed through the scripts' table UiManager; its "
            "clicks call UiManager:onLuaClick, and an error there reaches the caller.");
    c.Method("OnLuaToggle(luaFunc)", &UiView::OnLuaToggle)
        .About("For a toggle's listeners: calls UiManager:onLuaClick with the first part of luaFunc, the "
               "state of the selected object's toggle and the part after \";\", if any.");
    c.Method("OnLuaToggle2(obj, luaFunc)", &UiView::OnLuaToggle2)
        .About("The same about obj, whose toggle gives the state: false when it has none.");
}

void UiView::OnLuaClick(const std::string& luaFunc) {
    // With nullopt the state is left out altogether, so the text after ";" becomes the second
    // argument; for a toggle it is the third.
    SendClick(UiEvents::Instance().Selected(), luaFunc, std::nullopt);
}

void UiView::OnLuaToggle(const std::string& luaFunc) {
    Log::Info("OnLuaToggle {}", luaFunc);
    OnLuaToggle2(UiEvents::Instance().Selected(), luaFunc);
}

void UiView::OnLuaToggle2(SceneObject* obj, const std::string& luaFunc) {
    const Toggle* toggle = obj ? obj->GetComponent<Toggle>() : nullptr;
    // A missing object or toggle still sends false, which keeps the arguments in the same places.
    SendClick(obj, luaFunc, toggle && toggle->IsOn());
}

void UiView::OnCreate() {
    // The same steps as the base's binding, under this table's names and through InvokeUiFunc.
    Bind({"UiManager", "curUi", "bindCurUi",
          [](std::string_view name) { LuaManager::Instance().InvokeUiFunc(name, nullptr); }});
}

void UiView::OnStart() {
    LuaManager::Instance().InvokeUiFunc("onStart", &GetSceneObject());
}

void UiView::OnDestroy() {
    LuaManager::Instance().InvokeUiFunc("onDestroy", &GetSceneObject());
}

void UiView::SendClick(SceneObject* target, const std::string& luaFunc, std::optional<bool> state) {
    const LuaTable views = LuaManager::Instance().GetTable("UiManager");
    views.Set("curUi", GetSceneObject());
    views.Set("target", target);
    if (!views)
        return;
    const std::vector<std::string> parts = Split(luaFunc, ';');
    // For "buy;3" and a toggle that is on, the arguments are buy, true and 3, with 3 passed as
    // text. Parts after the second are ignored.
    std::vector<std::string> arguments = {ChunkText(parts[0])};
    if (state)
        arguments.emplace_back(ChunkBool(*state));
    if (parts.size() > 1)
        arguments.push_back(ChunkText(parts[1]));
    LuaManager::Instance().Environment().DoString(
        fmt::format("UiManager:onLuaClick({})", Join(arguments, ",")));
}

} // namespace nox
