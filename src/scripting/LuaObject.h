#pragma once

#include "engine/physics/Body2D.h"
#include "engine/scene/SceneObject.h"
#include "scripting/LuaParam.h"

namespace nox {

/// Gives its scene object the behaviour of a Lua class, through the scripts' table `ObjectPool`.
class LuaObject : public Component {
    NOX_CLASS(LuaObject, Component);

public:
    /// Empty means the object's name, less "(Clone)".
    std::string luaClassName;
    std::string paramsJson;
    std::vector<LuaParam> luaParams;
    /// Handed over one by one after the binding.
    std::vector<Handle<SceneObject>> objs;
    bool isOpenUpdate = false;

    /// For a button's listeners. `luaFunc` is a method's name, or "name;argument".
    virtual void OnLuaClick(const std::string& luaFunc);

protected:
    /// The names by which one of the scripts' tables binds an object.
    struct Protocol {
        const char* table;
        const char* currentKey;
        const char* bind;
        /// Makes a call about the table's current object.
        void (*invoke)(std::string_view name);
    };

    void Bind(const Protocol& protocol);
    void Invoke(std::string_view name, int argCount = 0);

private:
    void OnCreate() override;
    void OnEnable() override { Invoke("onEnable"); }
    void OnStart() override { Invoke("onStart"); }
    void OnUpdate() override;
    void OnDisable() override { Invoke("onDisable"); }
    void OnDestroy() override { Invoke("onDestroy"); }
};

/// A `LuaObject` that also hears of the contacts of the `Body2D` beside it.
class LuaCollider : public LuaObject, public ContactListener {
    NOX_CLASS(LuaCollider, LuaObject);

public:
    /// The names of Lua methods; an empty one is not called.
    std::string collisionEnter;
    std::string collisionExit;
    std::string collisionStay;

private:
    void OnContactBegin(const Contact2D& contact) override { Report(collisionEnter, contact); }
    void OnContactStay(const Contact2D& contact) override { Report(collisionStay, contact); }
    void OnContactEnd(const Contact2D& contact) override { Report(collisionExit, contact); }
    void Report(std::string name, const Contact2D& contact);
};

} // namespace nox
