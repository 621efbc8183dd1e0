#include "scripting/LuaObject.h"

#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaObject, "LuaObject") {
    c.Field("luaClassName", &LuaObject::luaClassName);
    c.Field("paramsJson", &LuaObject::paramsJson);
    c.Field("luaParams", &LuaObject::luaParams);
    c.Field("objs", &LuaObject::objs);
    c.Field("isOpenUpdate", &LuaObject::isOpenUpdate);
    c.Method("OnLuaClick(luaFunc)", &LuaObject::OnLuaClick);
}

NOX_DESCRIBE(LuaCollider, "LuaCollider") {
    c.Field("collisionEnter", &LuaCollider::collisionEnter);
    c.Field("collisionExit", &LuaCollider::collisionExit);
    c.Field("collisionStay", &LuaCollider::collisionStay);
}

void LuaObject::OnLuaClick(const std::string& luaFunc) {
    const std::vector<std::string> parts = Split(luaFunc, ';');
    LuaManager::Instance().PushLuaArg(UiEvents::Instance().Selected(), 1);
    if (parts.size() > 1)
        LuaManager::Instance().PushLuaArg(parts[1], 2);
    Invoke(parts[0], parts.size() > 1 ? 2 : 1);
}

void LuaObject::Bind(const Protocol& protocol) {
    LuaManager& lua = LuaManager::Instance();
    const LuaTable table = lua.GetTable(protocol.table);
    if (!table)
        return;
    // A script may bind other objects in the middle of this, so each call says again which one it is about.
    const auto invoke = [&](std::string_view name) {
        if (!IsAlive())
            return;
        table.Set(protocol.currentKey, GetSceneObject());
        protocol.invoke(name);
    };

    if (luaClassName.empty())
        luaClassName = ReplaceAll(GetSceneObject().name, "(Clone)", "");
    if (!luaClassName.empty()) {
        lua.PushLuaArg(paramsJson, 1);
        if (!luaParams.empty())
            lua.PushLuaArg(LuaParam::ToJson(luaParams), 2);
        table.Set("clsName", luaClassName);
        invoke(protocol.bind);
    }
    for (const Handle<SceneObject>& object : std::vector(objs)) {
        table.Set("_bindObj", object);
        invoke("bindObjToUi");
    }
    invoke("onAwake");
}

void LuaObject::Invoke(std::string_view name, int argCount) {
    LuaManager::Instance().InvokeLuaFunc(name, argCount, &GetSceneObject());
}

void LuaObject::OnCreate() {
    Bind({"ObjectPool", "curObj", "bind",
          [](std::string_view name) { LuaManager::Instance().InvokeLuaFunc(name, 0, nullptr); }});
}

void LuaObject::OnUpdate() {
    if (isOpenUpdate)
        Invoke("onUpdate");
}

void LuaCollider::Report(std::string name, const Contact2D& contact) {
    if (name.empty())
        return;
    LuaManager::Instance().PushLuaArg(contact, 1);
    Invoke(name, 1);
}

} // namespace nox
