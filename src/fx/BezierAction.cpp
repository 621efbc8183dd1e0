#include "fx/BezierAction.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "fx/CallAndRelease.h"

namespace nox {

NOX_DESCRIBE(BezierLine, "BezierLine") {
    c.Field("lines", &BezierLine::lines);
}

NOX_DESCRIBE(EaseAction, "EaseAction") {
    c.Field("animCurve", &EaseAction::animCurve);
}

NOX_DESCRIBE(BezierAction, "BezierAction") {
    c.Static("BezierTo(go, start, center, endPos, duration)", &BezierAction::BezierTo);
    c.Method("OnComplete(function)", &BezierAction::OnComplete);
    c.Field("startPos", &BezierAction::startPos);
    c.Field("centerPos", &BezierAction::centerPos);
    c.Field("endPos", &BezierAction::endPos);
    c.Field("isStart", &BezierAction::isStart);
    c.Field("speed", &BezierAction::speed);
    c.Field("line", &BezierAction::line);
    c.Field("isLocal", &BezierAction::isLocal);
    c.Field("delay", &BezierAction::delay);
    c.Field("duration", &BezierAction::duration);
    c.Field("isCache", &BezierAction::isCache);
    c.Field("is2d", &BezierAction::is2d);
}

BezierAction& BezierAction::BezierTo(SceneObject& go, Vector3 start, Vector3 center, Vector3 endPos,
                                     float duration) {
    auto& action = go.GetOrAddComponent<BezierAction>();
    action.isStart = true;
    action.isLocal = true;
    action.startPos = start;
    action.centerPos = center;
    action.endPos = endPos;
    action.delay = 0;
    action.dt = 0;
    action.speed = 1;
    action.duration = duration;
    return action;
}

void BezierAction::OnUpdate() {
    delay -= Time::Delta();
    if (delay > 0 || !isStart)
        return;
    dt += speed * Time::Delta();
    const float progress = duration > 0 ? std::min(dt / duration, 1.0f) : 1;
    const auto* ease = GetSceneObject().GetComponent<EaseAction>();
    Vector3 point = PointAt(ease ? ease->animCurve.Evaluate(progress) : progress);

    Transform& transform = GetTransform();
    if (is2d)
        point.z = (isLocal ? transform.LocalPosition() : transform.Position()).z;
    isLocal ? transform.SetLocalPosition(point) : transform.SetPosition(point);
    if (!(progress >= 1))
        return;

    isStart = false;
    CallAndRelease(_onComplete);
    if (!isStart)
        SceneObject::Destroy(this);
}

void BezierAction::OnDisable() {
    if (std::exchange(isStart, false))
        _onComplete = nullptr;
}

Vector3 BezierAction::PointAt(float dis) const {
    const auto* lift = line >= 0 ? GetSceneObject().GetComponent<BezierLine>() : nullptr;
    if (!lift || static_cast<size_t>(line) >= lift->lines.size())
        return QuadraticBezier(startPos, centerPos, endPos, dis);
    const Vector3 straight = startPos + (endPos - startPos) * dis;
    const float height =
        lift->lines[static_cast<size_t>(line)].Evaluate(dis) * glm::distance(startPos, endPos);
    return {straight.x, straight.y + height, startPos.z};
}

} // namespace nox
