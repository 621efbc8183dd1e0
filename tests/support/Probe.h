#pragma once

#include "engine/reflect/Event.h"
#include "engine/scene/SceneObject.h"
#include "support/TestGame.h"

namespace nox::test {

enum class Mood { Calm, Angry = 5 };

NOX_DESCRIBED(Mood);

struct Link {
    std::string label;
    Handle<SceneObject> target;
};

NOX_DESCRIBED(Link);

/// A component with a member of every kind. On each callback it calls the Lua global `onProbe`, when there
/// is one, with the callback's name and itself.
class Probe : public Component {
    NOX_CLASS(Probe, Component);

public:
    /// Options for a game that knows this class.
    static GameOptions Options();

    int count = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Handle<Probe> peer;
    std::vector<Link> links;
    std::shared_ptr<Object> asset;
    Event<int> changed;

private:
    void Report(std::string_view callback);

    void OnCreate() override { Report("create"); }
    void OnEnable() override { Report("enable"); }
    void OnStart() override { Report("start"); }
    void OnFixedStep() override { Report("fixed"); }
    void OnUpdate() override { Report("update"); }
    void OnLateUpdate() override { Report("late"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroy() override { Report("destroy"); }
};

} // namespace nox::test
