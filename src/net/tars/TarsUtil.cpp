/*
 * Turns floating-point values into integer hash codes by rounding, and mixes codes with 32-bit
 * wraparound.
 */
#include "net/tars/TarsUtil.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace nox {
namespace {

/// To the nearest, ties to even.
template <class Integer>
Integer Rounded(double value) {
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = std::nearbyint(value);
    // The upper bound is -LOWEST, one past the maximum, since a double holds that power of two
    // exactly. The negated test refuses NaN too.
    if (!(rounded >= LOWEST && rounded < -LOWEST))
        throw std::overflow_error(fmt::format("{} does not fit an integer", value));
    return static_cast<Integer>(rounded);
}

} // namespace

int32_t TarsUtil::Combine(int32_t hash, int32_t next) {
    return static_cast<int32_t>(static_cast<int64_t>(hash) * iConstant + next);
}

int32_t TarsUtil::HashOf(float value) {
    return Rounded<int32_t>(value);
}

int32_t TarsUtil::HashOf(double value) {
    // -1.0 rounds to -1, whose two halves then fold to 0.
    return HashOf(Rounded<int64_t>(value));
}

} // namespace nox
