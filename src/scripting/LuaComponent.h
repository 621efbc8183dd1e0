#pragma once

#include "engine/lua/LuaValue.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace nox {

/// Data for the scripts, which the host does not read.
struct Injection {
    std::string name;
    std::string value;
};

NOX_DESCRIBED(Injection);

/// The older way to bind a view: chunks that call the scripts' table `UiManager`, whose errors reach the
/// caller. When there is no such table at its creation, it never does anything.
class LuaComponent : public Component {
    NOX_CLASS(LuaComponent, Component);

public:
    std::string luaName;
    std::vector<Injection> injections;

    void OnLuaClick(std::string_view luaFunc);

    // These only log.
    void OnLuaToggle(Object* toggle);
    void OnLuaToggle2(bool flag);
    void OnLuaToggle3(const std::string& d);

private:
    void OnCreate() override;
    void OnStart() override { Run("UiManager:onStart()"); }
    void OnDestroy() override;

    void Run(std::string_view chunk);

    LuaTable uiMgr;
};

} // namespace nox
