#pragma once

#include <array>
#include <functional>
#include <list>

namespace nox {

/// The parts of a frame, in order.
enum class Phase {
    Input,
    /// Finished loads, requests and service answers.
    Completions,
    /// First-frame callbacks.
    Start,
    /// As often as game time has fixed steps in it, which may be never.
    FixedStep,
    Update,
    Routines,
    /// Tweens and animators.
    Motion,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    /// The memory of destroyed objects.
    Free,
};

/// Runs frames. A service adds its step when it is first used, so what a game does not use costs nothing.
class FrameLoop {
public:
    static FrameLoop& Instance();

    /// Writes what the log still counts of repeated entries.
    ~FrameLoop();

    /// Runs `step` in that phase of every frame, for as long as the application lasts. What it throws is
    /// logged.
    void Add(Phase phase, std::function<void()> step);

    /// Runs one frame, `seconds` of real time after the last.
    void Step(double seconds);

private:
    static constexpr size_t PHASE_COUNT = static_cast<size_t>(Phase::Free) + 1;

    void Run(size_t phase);

    // Lists, because a step may add steps.
    std::array<std::list<std::function<void()>>, PHASE_COUNT> _steps;
};

} // namespace nox
