#include "fx/MoveAction.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "fx/CallAndRelease.h"

namespace nox {

NOX_DESCRIBE(MoveAction, "MoveAction") {
    c.Static("MoveTo(go, to, duration)", &MoveAction::MoveTo);
    c.Static("PathTo(go, to, duration)", &MoveAction::PathTo);
    c.Static("StopMove(go)", &MoveAction::StopMove);
    c.Method("OnComplete(function)", &MoveAction::OnComplete);
    c.Field("startPos1", &MoveAction::startPos1);
    c.Field("startPos2", &MoveAction::startPos2);
    c.Field("toPos", &MoveAction::toPos);
    c.Field("isStart", &MoveAction::isStart);
    c.Field("speed", &MoveAction::speed);
    c.Field("isLocal", &MoveAction::isLocal);
    c.Field("delay", &MoveAction::delay);
    c.Field("duration", &MoveAction::duration);
    c.Field("dt", &MoveAction::dt);
}

MoveAction& MoveAction::MoveTo(SceneObject& go, Vector3 to, float duration) {
    StopMove(go);
    return PathTo(go, to, duration);
}

MoveAction& MoveAction::PathTo(SceneObject& go, Vector3 to, float duration) {
    auto& action = go.GetOrAddComponent<MoveAction>();
    if (action.isStart)
        action._paths.push_back({to, duration});
    else
        action.Begin({to, duration});
    return action;
}

void MoveAction::StopMove(SceneObject& go) {
    if (auto* action = go.GetComponent<MoveAction>()) {
        action->isStart = false;
        action->_paths.clear();
    }
}

void MoveAction::Begin(Segment segment) {
    startPos1 = GetTransform().LocalPosition();
    startPos2 = GetTransform().Position();
    toPos = segment.to;
    duration = segment.duration;
    dt = 0;
    isStart = true;
}

void MoveAction::OnUpdate() {
    delay -= Time::Delta();
    if (delay > 0 || !isStart)
        return;
    dt += speed * Time::Delta();
    float dis = duration > 0 ? dt / duration : 1;
    // Only the last segment stops at its end; paths are authored with the others' overshoot.
    if (_paths.empty())
        dis = std::min(dis, 1.0f);
    if (isLocal)
        GetTransform().SetLocalPosition(glm::mix(startPos1, toPos, dis));
    else
        GetTransform().SetPosition(glm::mix(startPos2, toPos, dis));
    if (!(dis >= 1))
        return;

    if (_paths.empty()) {
        isStart = false;
        CallAndRelease(_onComplete);
    } else {
        Begin(_paths.front());
        _paths.pop_front();
    }
}

} // namespace nox
