#include "engine/base/RandomSource.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"

// The standard fixes the engine's output but not that of its distributions, so those are not used.

namespace nox {

RandomSource& RandomSource::Shared() {
    return Service<RandomSource>();
}

int RandomSource::Integer(int min, int max) {
    if (min > max)
        throw ArgumentError("the minimum {} is greater than the maximum {}", min, max);
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    if (count == 0)
        return min;
    constexpr uint64_t OUTCOMES = uint64_t{1} << 32;
    uint64_t drawn = _engine();
    while (drawn >= OUTCOMES - OUTCOMES % count)
        drawn = _engine();
    return static_cast<int>(min + static_cast<int64_t>(drawn % count));
}

float RandomSource::Fraction() {
    return static_cast<float>(_engine() >> 8) / (1 << 24);
}

} // namespace nox
