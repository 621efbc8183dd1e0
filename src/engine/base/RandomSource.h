#pragma once

#include <cstdint>
#include <random>

namespace nox {

/// Pseudo-random numbers. A seed gives the same sequence on every platform and standard library.
class RandomSource {
public:
    /// The application's own. Main thread only.
    static RandomSource& Shared();

    RandomSource() : RandomSource(std::random_device()()) {}
    explicit RandomSource(uint32_t seed) : _engine(seed) {}

    /// From `min` up to but excluding `max`; `min` when they are equal. Throws when `min` is the greater.
    int Integer(int min, int max);
    /// From 0 up to but excluding 1.
    float Fraction();
    float Between(float from, float to) { return from + (to - from) * Fraction(); }

private:
    std::mt19937 _engine;
};

} // namespace nox
