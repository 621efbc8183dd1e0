/*
 * Turns a value of a supported type into four floats and back, with `CHANNEL_COUNT` steering both
 * directions.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Maths.h"

#include <array>
#include <concepts>

namespace nox {

/// A number, flag, vector or colour as the plain numbers that an animation moves.
using Channels = std::array<float, 4>;

// The comparison's result becomes 1 or 0, so a type that neither matches here nor has a
// specialisation below counts 0 channels.
template <class T>
inline constexpr size_t CHANNEL_COUNT =
    std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, bool>;
template <glm::length_t LENGTH>
inline constexpr size_t CHANNEL_COUNT<glm::vec<LENGTH, float>> = LENGTH;
template <>
inline constexpr size_t CHANNEL_COUNT<Color> = 4;

template <class T>
Channels ToChannels(const T& value) {
    if constexpr (CHANNEL_COUNT<T> == 1) {
        return {static_cast<float>(value)};
    } else if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        // Channels past the vector's length stay 0.
        Channels channels{};
        for (int i = 0; i < T::length(); ++i)
            channels[static_cast<size_t>(i)] = value[i];
        return channels;
    }
}

// Integers and flags are rounded first, so 2.6 gives the int 3 and 0.4 gives false. A vector keeps
// its first components and drops the rest.
template <class T>
T FromChannels(const Channels& channels) {
    if constexpr (std::same_as<T, float>)
        return channels[0];
    else if constexpr (CHANNEL_COUNT<T> == 1)
        return static_cast<T>(Truncate(std::round(channels[0])));
    else if constexpr (std::same_as<T, Color>)
        return {channels[0], channels[1], channels[2], channels[3]};
    else
        return T(Vector4(channels[0], channels[1], channels[2], channels[3]));
}

} // namespace nox
