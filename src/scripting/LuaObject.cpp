/*
 * Ties a scene object's lifecycle to Lua functions called by name. At creation, OnCreate hands
 * Bind a Protocol, and Bind tells the scripts' table which object is current before each call.
 * Later callbacks go through Invoke, which passes the object itself instead. Arguments travel
 * apart from the call: they are pushed to numbered places first, and Invoke then says how many
 * there are, so the pushes and the count must agree.
 */
#include "scripting/LuaObject.h"

#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaObject, "LuaObject") {
    c.About(
        "Gives its scene object the behaviour of a Lua class, through the scripts' table ObjectPool and "
        "nox.invokePool: bind, bindObjToUi and onAwake at its creation, then onEnable, onStart, onDisable, "
        "onUpdate and onDestroy.");
    c.Field("luaClassName", &LuaObject::luaClassName)
        .About("The Lua class that it binds; empty means the object's name, less \"(Clone)\".");
    c.Field("paramsJson", &LuaObject::paramsJson)
        .About("A JSON text that the Lua object gets first when it is bound.");
    c.Field("luaParams", &LuaObject::luaParams)
        .About("Named values that the Lua object gets as a JSON object when it is bound.");
    c.Field("objs", &LuaObject::objs).About("Objects that the Lua object gets one by one after the binding.");
    c.Field("isOpenUpdate", &LuaObject::isOpenUpdate)
        .About("Whether the Lua object gets onUpdate in each frame.");
    c.Method("OnLuaClick(luaFunc)", &LuaObject::OnLuaClick)
        .About("For a button's listeners: calls the Lua object's method luaFunc with the selected object, or "
               "for \"name;text\" its method name with the selected object and the text.");
}

NOX_DESCRIBE(LuaCollider, "LuaCollider") {
    c.About("A LuaObject that also hears of the contacts of the Body2D beside it; each method gets the "
            "Contact2D.");
    c.Field("collisionEnter", &LuaCollider::collisionEnter)
        .About("The Lua method called when a contact begins; empty for none.");
    c.Field("collisionExit", &LuaCollider::collisionExit)
        .About("The Lua method called when a contact ends; empty for none.");
    c.Field("collisionStay", &LuaCollider::collisionStay)
        .About("The Lua method called in each later fixed step of a contact; empty for none.");
}

void LuaObject::OnLuaClick(const std::string& luaFunc) {
    // "open;door" calls open with the selected object and "door", so two arguments are counted;
    // plain "open" counts one. Parts after the second are ignored.
    const std::vector<std::string> parts = Split(luaFunc, ';');
    LuaManager::Instance().PushLuaArg(UiEvents::Instance().Selected(), 1);
    if (parts.size() > 1)
        LuaManager::Instance().PushLuaArg(parts[1], 2);
    Invoke(parts[0], parts.size() > 1 ? 2 : 1);
}

void LuaObject::Bind(const Protocol& protocol) {
    LuaManager& lua = LuaManager::Instance();
    const LuaTable table = lua.GetTable(protocol.table);
    // Without the table nothing is called, and luaClassName stays as it was, since the default
    // name is filled in further down.
    if (!table)
        return;
    // A script may bind other objects in the middle of this, so each call says again which one it is about.
    const auto invoke = [&](std::string_view name) {
        // A script called earlier in Bind may have destroyed this component, after which its scene
        // object must not be asked for.
        if (!IsAlive())
            return;
        table.Set(protocol.currentKey, GetSceneObject());
        protocol.invoke(name);
    };

    // An object named "Door(Clone)" binds the class "Door". The result is kept in the field, so a
    // later change of the object's name does not alter it.
    if (luaClassName.empty())
        luaClassName = ReplaceAll(GetSceneObject().name, "(Clone)", "");
    // With no name at all, the parameters and the bind call are skipped, but the objects and
    // onAwake still follow.
    if (!luaClassName.empty()) {
        lua.PushLuaArg(paramsJson, 1);
        if (!luaParams.empty())
            lua.PushLuaArg(LuaParam::ToJson(luaParams), 2);
        table.Set("clsName", luaClassName);
        invoke(protocol.bind);
    }
    // The loop walks a copy, because a script called from it may change objs or destroy the
    // component that holds it.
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
    // The null target fits this protocol: the object is found through curObj, which Bind has just
    // set.
    Bind({"ObjectPool", "curObj", "bind",
          [](std::string_view name) { LuaManager::Instance().InvokeLuaFunc(name, 0, nullptr); }});
}

void LuaObject::OnUpdate() {
    if (isOpenUpdate)
        Invoke("onUpdate");
}

// The name is taken by value so that it outlives the call, even if the script changes the field or
// destroys the collider. An empty name returns before the push, so no argument is left waiting for
// another call.
void LuaCollider::Report(std::string name, const Contact2D& contact) {
    if (name.empty())
        return;
    LuaManager::Instance().PushLuaArg(contact, 1);
    Invoke(name, 1);
}

} // namespace nox
