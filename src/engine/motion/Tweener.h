#pragma once

#include "engine/motion/Tween.h"
#include "engine/reflect/Channels.h"

namespace nox {

/// Moves a number, a vector or a colour from where it is when the tween begins to an end value.
class Tweener : public Tween {
    NOX_CLASS(Tweener, Tween);

public:
    struct Motion {
        /// Answers the start and the end value, when the tween begins.
        std::function<std::pair<Channels, Channels>()> range;
        std::function<void(Channels)> apply;
        /// When set, the tween ends quietly once this is destroyed.
        Object* target = nullptr;
    };

    /// A duration that is not above 0 ends in the first frame.
    Tweener(Motion motion, float duration);

    TweenType Type() const override { return TweenType::Tweener; }
    double Duration() const override { return _duration; }
    void Kill() override;

protected:
    void Begin() override;

    Channels _from{};
    Channels _to{};

private:
    void Show(float progress, int64_t pass) override;
    bool HasLostTarget() const override { return _hasTarget && !_target; }

    std::function<std::pair<Channels, Channels>()> _range;
    /// Shared, because it may kill this tween while it runs.
    std::shared_ptr<const std::function<void(Channels)>> _apply;
    Handle<Object> _target;
    bool _hasTarget;
    float _duration;
};

/// A tweener of a 3D vector, which can be held to some of its axes.
class Vector3Tweener : public Tweener {
    NOX_CLASS(Vector3Tweener, Tweener);

public:
    using Tweener::Tweener;

    /// The other axes keep the value they begin with. `None` moves all three.
    AxisConstraint axes = AxisConstraint::None;

private:
    void Begin() override;
};

} // namespace nox
