#pragma once

namespace nox {

/// The published easing curves. After `Linear` they come in threes: in, out, and in then out.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The curve at `t`, which is held between 0 and 1; both ends are exact. An unknown curve is linear.
float Eased(Ease ease, float t);

} // namespace nox
