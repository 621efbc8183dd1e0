#include "engine/scene/Routine.h"

#include "engine/base/Time.h"

namespace nox {

void NextFrame::Apply(RoutineState& state) const {
    state.notBeforeFrame = Time::FrameCount() + 1;
}

void EndOfFrame::Apply(RoutineState& state) const {
    state.waitsForEndOfFrame = true;
}

void WaitSeconds::Apply(RoutineState& state) const {
    // Frame times do not add up exactly; without the margin, sixty sixtieths may fall short of a second.
    constexpr double MARGIN = 1e-6;
    NextFrame().Apply(state);
    state.notBeforeTime = Time::Now() + seconds - MARGIN;
}

} // namespace nox
