#pragma once

#include "engine/lua/Callback.h"
#include "engine/scene/SceneObject.h"

#include <list>

namespace nox {

/// Moves its object along straight segments, one after another, and then calls a function.
/// Disabling it pauses the move.
class MoveAction : public Component {
    NOX_CLASS(MoveAction, Component);

public:
    /// Starts a move from where the object is, in place of any that runs.
    static MoveAction& MoveTo(SceneObject& go, Vector3 to, float duration);
    /// Queues a segment behind the running move, or starts one.
    static MoveAction& PathTo(SceneObject& go, Vector3 to, float duration);
    /// The completion function is not called, and stays for the next move.
    static void StopMove(SceneObject& go);

    /// Where the segment began, in the parent and in the world.
    Vector3 startPos1;
    Vector3 startPos2;
    Vector3 toPos;
    bool isStart = false;
    float speed = 1;
    bool isLocal = true;
    float delay = 0;
    float duration = 0;
    float dt = 0;

    void OnComplete(Callback<void()> function) { _onComplete = std::move(function); }

private:
    struct Segment {
        Vector3 to;
        float duration;
    };

    void OnUpdate() override;

    void Begin(Segment segment);

    Callback<void()> _onComplete;
    std::list<Segment> _paths;
};

} // namespace nox
