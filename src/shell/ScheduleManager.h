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

    /// Calls `cb` after `delay` seconds of game time. What it throws is logged, but not again while delayed
    /// calls keep failing with the same text.
    void Once(Callback cb, float delay);

private:
    struct DelayedCalls {
        size_t count = 0;
        std::string lastFailure;
    };

    static Routine CallLater(Callback cb, float delay, std::shared_ptr<DelayedCalls> calls);

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    // Shared with the routines, which may end after this component.
    std::shared_ptr<DelayedCalls> _delayedCalls = std::make_shared<DelayedCalls>();
};

} // namespace nox
