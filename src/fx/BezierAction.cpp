/*
 * Moves an object along a curve over time and reports the end through a completion function.
 * BezierTo fills in the fields, and each update then turns the elapsed time into a fraction, lets
 * an EaseAction on the object reshape it, and has PointAt map it to a position, with the help of a
 * BezierLine if one is chosen. isStart ties it together: it gates the updates, and after the
 * completion call it tells whether the action is still needed.
 */
#include "fx/BezierAction.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "fx/CallAndRelease.h"

namespace nox {

NOX_DESCRIBE(BezierLine, "BezierLine") {
    c.About("Curves that lift a BezierAction on the same object off the straight line, as fractions of its "
            "length.");
    c.Field("lines", &BezierLine::lines).About("The curves, which BezierAction.line picks from.");
}

NOX_DESCRIBE(EaseAction, "EaseAction") {
    c.About("Paces a BezierAction on the same object.");
    c.Field("animCurve", &EaseAction::animCurve)
        .About("The curve from the fraction of time to the fraction of the way.");
}

NOX_DESCRIBE(BezierAction, "BezierAction") {
    c.About("Moves its object along a quadratic Bezier curve, calls a function, and then removes itself, "
            "unless that function started a new move on it; disabling it abandons the move.");
    c.Static("BezierTo(go, start, center, endPos, duration)", &BezierAction::BezierTo)
        .About("Starts a move of the object's local position from start through center to endPos in duration "
               "seconds, or starts over, and answers the action; the completion function, line, is2d and "
               "isCache stay as they are.");
    c.Method("OnComplete(function)", &BezierAction::OnComplete)
        .About("Sets the function called, with no arguments, once when the move ends; nil for none. The call "
               "lets go of it, but a function that the call sets for a new move stays, for that move.");
    c.Field("startPos", &BezierAction::startPos).About("Where the move starts.");
    c.Field("centerPos", &BezierAction::centerPos).About("The control point of the curve.");
    c.Field("endPos", &BezierAction::endPos).About("Where the move ends.");
    c.Field("isStart", &BezierAction::isStart).About("Whether a move is running.");
    c.Field("speed", &BezierAction::speed).About("The time scale of the move.");
    c.Field("line", &BezierAction::line)
        .About("Which of the BezierLine's curves to follow in place of the Bezier curve; negative for none.");
    c.Field("isLocal", &BezierAction::isLocal)
        .About("Whether the points are in the parent's space rather than the world's.");
    c.Field("delay", &BezierAction::delay).About("The seconds to wait before the move goes on.");
    c.Field("duration", &BezierAction::duration).About("The seconds that the move takes at speed 1.");
    c.Field("isCache", &BezierAction::isCache).About("For the scripts' own use.");
    c.Field("is2d", &BezierAction::is2d).About("Whether the move keeps the object's z.");
}

BezierAction& BezierAction::BezierTo(SceneObject& go, Vector3 start, Vector3 center, Vector3 endPos,
                                     float duration) {
    auto& action = go.GetOrAddComponent<BezierAction>();
    // Also what keeps the action alive when its own completion function calls this.
    action.isStart = true;
    action.isLocal = true;
    action.startPos = start;
    action.centerPos = center;
    action.endPos = endPos;
    // OnUpdate lets this run below zero, so it is reset here; a caller that wants a delay sets it
    // after this call.
    action.delay = 0;
    action.dt = 0;
    action.speed = 1;
    action.duration = duration;
    return action;
}

void BezierAction::OnUpdate() {
    // The frame in which the delay runs out counts in full for the move: with 0.05 left and a
    // frame of 0.1, dt grows by 0.1 at speed 1.
    delay -= Time::Delta();
    if (delay > 0 || !isStart)
        return;
    dt += speed * Time::Delta();
    const float progress = duration > 0 ? std::min(dt / duration, 1.0f) : 1;
    const auto* ease = GetSceneObject().GetComponent<EaseAction>();
    // The eased value isn't clamped, so a curve may overshoot the end. The end of the move is
    // judged by the plain progress, and the last position is the curve's value at 1, which need
    // not be endPos.
    Vector3 point = PointAt(ease ? ease->animCurve.Evaluate(progress) : progress);

    Transform& transform = GetTransform();
    if (is2d)
        point.z = (isLocal ? transform.LocalPosition() : transform.Position()).z;
    isLocal ? transform.SetLocalPosition(point) : transform.SetPosition(point);
    // Written as a negation so that a NaN progress counts as unfinished.
    if (!(progress >= 1))
        return;

    // Cleared before the call, so that finding it set afterwards can only mean a new move. If the
    // function throws, the removal below is skipped.
    isStart = false;
    CallAndRelease(_onComplete);
    if (!isStart)
        SceneObject::Destroy(this);
}

void BezierAction::OnDisable() {
    // A function set while no move is running survives being disabled.
    if (std::exchange(isStart, false))
        _onComplete = nullptr;
}

Vector3 BezierAction::PointAt(float dis) const {
    const auto* lift = line >= 0 ? GetSceneObject().GetComponent<BezierLine>() : nullptr;
    if (!lift || static_cast<size_t>(line) >= lift->lines.size())
        return QuadraticBezier(startPos, centerPos, endPos, dis);
    // From (0, 0, 0) to (100, 0, 0), a curve value of 0.2 at 0.5 gives (50, 20, 0). The control
    // point plays no part, and z stays at that of the start.
    const Vector3 straight = startPos + (endPos - startPos) * dis;
    const float height =
        lift->lines[static_cast<size_t>(line)].Evaluate(dis) * glm::distance(startPos, endPos);
    return {straight.x, straight.y + height, startPos.z};
}

} // namespace nox
