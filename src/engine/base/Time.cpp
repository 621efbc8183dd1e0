/*
 * Keeps the running application's clocks in one `Clocks` service, which ends with the application.
 * `Advance` moves game time and real time; `TakeFixedStep`, called until it returns false, then
 * brings fixed time to less than a step behind game time.
 */
#include "engine/base/Time.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"

#include <algorithm>

namespace nox {
namespace {

// Together these bound the fixed steps that one frame can owe, after a stall or at any scale.
constexpr double MAX_FRAME_TIME = 1.0 / 3;
constexpr float MAX_SCALE = 100;

struct Clocks {
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
};

} // namespace

double Time::Now() {
    return Service<Clocks>().now;
}

float Time::Delta() {
    return Service<Clocks>().delta;
}

double Time::UnscaledNow() {
    return Service<Clocks>().unscaledNow;
}

float Time::UnscaledDelta() {
    return Service<Clocks>().unscaledDelta;
}

float Time::Scale() {
    return Service<Clocks>().scale;
}

void Time::SetScale(float scale) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= MAX_SCALE))
        throw ArgumentError("the time scale must be from 0 to {}", MAX_SCALE);
    Service<Clocks>().scale = scale;
}

int64_t Time::FrameCount() {
    return Service<Clocks>().frameCount;
}

void Time::Advance(double seconds) {
    Clocks& clocks = Service<Clocks>();
    // The cap falls on game time only: a stall of 2 s at scale 1 moves `now` by 1/3 s and
    // `unscaledNow` by 2 s.
    const double scaled = std::min(seconds, MAX_FRAME_TIME) * clocks.scale;
    clocks.now += scaled;
    clocks.unscaledNow += seconds;
    clocks.delta = static_cast<float>(scaled);
    clocks.unscaledDelta = static_cast<float>(seconds);
    ++clocks.frameCount;
}

bool Time::TakeFixedStep() {
    Clocks& clocks = Service<Clocks>();
    // With `now` at 0.05 and `fixedNow` at 0, two steps are taken and the remaining 0.01 or so
    // waits for later frames.
    if (clocks.fixedNow + FIXED_DELTA > clocks.now)
        return false;
    clocks.fixedNow += FIXED_DELTA;
    return true;
}

} // namespace nox
