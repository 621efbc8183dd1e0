/*
 * Computes easing curves from one "in" formula per family. Eased splits the curve's number into
 * family and form, then mirrors or halves the "in" curve to get the other forms.
 */
#include "engine/base/Easing.h"

#include <cmath>
#include <numbers>

namespace nox {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. At t = 1 the last gives 7.5625 * (0.125 / 2.75)² +
// 0.984375 = 1.
float Bounce(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" curve of a family. Two families swing wider when they are half of an in-and-out curve.
float In(Ease family, float t, bool isHalf) {
    const float period = isHalf ? 0.45f : 0.3f;
    const float overshoot = isHalf ? 1.70158f * 1.525f : 1.70158f;
    switch (family) {
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * t - 10);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
        return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * PI / period);
    case Ease::InBack:
        return t * t * ((overshoot + 1) * t - overshoot);
    default:
        return 1 - Bounce(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN also lands here, and gives 0. The ends need this: InExpo's
    // formula gives 2^-10 at 0.
    if (!(t > 0 && t < 1))
        return t > 0 ? 1 : 0;
    if (ease <= Ease::Linear || ease > Ease::InOutBounce)
        return t;
    // Relies on the enum's order. InOutQuad is 6, so its form is 5 % 3 = 2 and its family is 4,
    // InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return In(family, t, false);
    if (form == 1)
        return 1 - In(family, 1 - t, false);
    // The second half is the first turned about the middle: InOutQuad at 0.75 gives 1 - 0.5² / 2 =
    // 0.875.
    return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

} // namespace nox
