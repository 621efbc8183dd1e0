#pragma once

#include "engine/lua/Callback.h"
#include "engine/motion/Curve.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace nox {

/// Curves that lift a `BezierAction` on the same object off the straight line, as fractions of its length.
class BezierLine : public Component {
    NOX_CLASS(BezierLine, Component);

public:
    std::vector<Curve> lines;
};

/// Paces a `BezierAction` on the same object.
class EaseAction : public Component {
    NOX_CLASS(EaseAction, Component);

public:
    Curve animCurve;
};

/// Moves its object along a quadratic Bezier curve, calls a function, and then removes itself.
/// Disabling it abandons the move.
class BezierAction : public Component {
    NOX_CLASS(BezierAction, Component);

public:
    /// Starts a move, or starts over. The completion function, `line`, `is2d` and `isCache` stay as they are.
    static BezierAction& BezierTo(SceneObject& go, Vector3 start, Vector3 center, Vector3 endPos,
                                  float duration);

    Vector3 startPos;
    Vector3 centerPos;
    Vector3 endPos;
    bool isStart = false;
    float speed = 0;
    /// Which of the `BezierLine`'s curves to follow in place of the Bezier curve; negative for none.
    int line = -1;
    bool isLocal = false;
    float delay = 0;
    float duration = 0;
    /// For the scripts' own use.
    bool isCache = false;
    /// Keeps the object's z.
    bool is2d = true;

    void OnComplete(Callback<void()> function) { _onComplete = std::move(function); }

private:
    void OnUpdate() override;
    void OnDisable() override;

    Vector3 PointAt(float dis) const;

    float dt = 0;
    Callback<void()> _onComplete;
};

} // namespace nox
