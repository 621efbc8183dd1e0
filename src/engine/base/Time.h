#pragma once

#include <cstdint>

namespace nox {

/// The clocks of the running application, in seconds. They move once a frame. Main thread only.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;

    /// Game time since the start, which runs at the time scale.
    static double Now();
    static float Delta();

    /// Real time since the start, which the time scale does not touch.
    static double UnscaledNow();
    static float UnscaledDelta();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    /// The number of the running frame: 1 for the first, 0 before it.
    static int64_t FrameCount();

    /// For the frame loop: begins a frame that comes `seconds` of real time after the last one.
    static void Advance(double seconds);
    /// For the frame loop: whether game time has another fixed step in it, which then counts as taken.
    static bool TakeFixedStep();
};

} // namespace nox
