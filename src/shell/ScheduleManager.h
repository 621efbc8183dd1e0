#pragma once

#include "engine/lua/Callback.h"
#include "engine/scene/Component.h"

namespace nox {

/// The frame pump, placed in the first scene: it drives the main Lua state and the asset loader, and hosts
/// the routines that must outlast a scene.
class ScheduleManager : public Component {
    NOX_CLASS(ScheduleManager, Component);

public:
    using Callback = nox::Callback<void()>;

    /// Throws while there is none, as in the start hooks.
    static ScheduleManager& Instance();

    /// Calls `cb` after `delay` seconds of game time.
    void Once(Callback cb, float delay);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedStep() override;
};

} // namespace nox
