#pragma once

#include "scripting/LuaObject.h"

#include <optional>

namespace nox {

/// A `LuaObject` that is bound, started and destroyed through the scripts' table `UiManager`. Its other
/// callbacks still go through `ObjectPool`.
///
/// The three entry points call `UiManager:onLuaClick`, and a script error there reaches their caller.
class UiView : public LuaObject {
    NOX_CLASS(UiView, LuaObject);

public:
    void OnLuaClick(const std::string& luaFunc) override;
    /// About the selected object.
    void OnLuaToggle(const std::string& luaFunc);
    /// The state of the object's toggle comes between the name and the argument.
    void OnLuaToggle2(SceneObject* obj, const std::string& luaFunc);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SendClick(SceneObject* target, const std::string& luaFunc, std::optional<bool> state);
};

} // namespace nox
