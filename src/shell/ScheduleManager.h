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

    /// Past this many delayed calls that have not ended, `Once` throws.
    static constexpr size_t MOST_DELAYED_CALLS = 10000;

    /// Throws while there is none, as in the start hooks.
    static ScheduleManager& Instance();

    /// Calls `cb` after `delay` seconds of game time. What it throws is logged as a repeated entry, so that
    /// calls failing alike cost a line a second.
    void Once(Callback cb, float delay);

private:
    static Routine CallLater(Callback cb, float delay, std::shared_ptr<size_t> waiting);

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    /// The delayed calls that have not ended; shared with their routines, which may end after this component.
    std::shared_ptr<size_t> _waiting = std::make_shared<size_t>(0);
};

} // namespace nox
