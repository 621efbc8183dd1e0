/*
 * Moves an object from segment to segment by interpolating between a recorded start and toPos.
 * MoveTo and PathTo find or add the component on the object; Begin loads a segment at once, or
 * PathTo puts it into _paths while isStart is set. OnUpdate advances dt, places the object and, at
 * the end of a segment, takes the next one from the queue or calls the completion function.
 */
#include "fx/MoveAction.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "fx/CallAndRelease.h"

namespace nox {

NOX_DESCRIBE(MoveAction, "MoveAction") {
    c.About("Moves its object along straight segments, one after another, and then calls a function; "
            "disabling it pauses the move.");
    c.Static("MoveTo(go, to, duration)", &MoveAction::MoveTo)
        .About("Starts a move from where the object is to the point in duration seconds, in place of any "
               "that runs, and answers the action.");
    c.Static("PathTo(go, to, duration)", &MoveAction::PathTo)
        .About(
            "Queues a segment to the point behind the running move, or starts one, and answers the action.");
    c.Static("StopMove(go)", &MoveAction::StopMove)
        .About(
            "Stops the object's move; the completion function is not called, and stays for the next move.");
    c.Method("OnComplete(function)", &MoveAction::OnComplete)
        .About(
            "Sets the function called, with no arguments, when the last segment ends; nil for none. The call "
            "lets go of it, but a function that the call sets for a new move stays, for that move.");
    c.Field("startPos1", &MoveAction::startPos1).About("Where the segment began, in the parent's space.");
    c.Field("startPos2", &MoveAction::startPos2).About("Where the segment began, in the world.");
    c.Field("toPos", &MoveAction::toPos).About("The end of the segment.");
    c.Field("isStart", &MoveAction::isStart).About("Whether a move is running.");
    c.Field("speed", &MoveAction::speed).About("The time scale of the move.");
    c.Field("isLocal", &MoveAction::isLocal)
        .About("Whether the move is in the parent's space rather than the world's.");
    c.Field("delay", &MoveAction::delay).About("The seconds to wait before the move goes on.");
    c.Field("duration", &MoveAction::duration).About("The seconds that the segment takes at speed 1.");
    c.Field("dt", &MoveAction::dt).About("The scaled seconds that have passed in the segment.");
}

MoveAction& MoveAction::MoveTo(SceneObject& go, Vector3 to, float duration) {
    // Clears isStart, without which PathTo would queue the segment instead of beginning it. The
    // delay, speed, space and completion function carry over from the earlier move.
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
    // Both starts are recorded, so OnUpdate has the right one whichever way isLocal is set. toPos
    // is read in the space that isLocal names at that moment.
    startPos1 = GetTransform().LocalPosition();
    startPos2 = GetTransform().Position();
    toPos = segment.to;
    duration = segment.duration;
    dt = 0;
    isStart = true;
}

void MoveAction::OnUpdate() {
    // The delay runs down even when no move is running, so one that is set early may be used up
    // before the move starts.
    delay -= Time::Delta();
    if (delay > 0 || !isStart)
        return;
    dt += speed * Time::Delta();
    // A duration of 0 or less counts as finished, so the object jumps to the end on the first
    // update that gets here.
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
        // Cleared before the call, so that a PathTo from inside the function begins a new move
        // rather than queuing behind a finished one.
        isStart = false;
        CallAndRelease(_onComplete);
    } else {
        // Begins from where the object now stands, overshoot included: at dt 1.1 of a 1 second
        // segment it is a tenth past the end. The extra 0.1 seconds are dropped, as dt restarts at
        // 0.
        Begin(_paths.front());
        _paths.pop_front();
    }
}

} // namespace nox
