/*
 * Runs the steps that services have added, phase by phase, each under its own `Guarded`, so that
 * one that throws does not hold up the others.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"

namespace nox {

FrameLoop& FrameLoop::Instance() {
    return Service<FrameLoop>();
}

FrameLoop::~FrameLoop() {
    Log::WriteRepeatCounts(true);
}

void FrameLoop::Add(Phase phase, std::function<void()> step) {
    _steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void FrameLoop::Step(double seconds) {
    Time::Advance(seconds);
    for (size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        if (static_cast<Phase>(phase) != Phase::FixedStep) {
            Run(phase);
            continue;
        }
        while (Time::TakeFixedStep())
            Run(phase);
    }
    Log::WriteRepeatCounts();
}

void FrameLoop::Run(size_t phase) {
    // A step added to this same phase during the pass is still reached, since the list grows at
    // its end and keeps its iterators valid.
    for (const auto& step : _steps[phase])
        Guarded(step);
}

} // namespace nox
