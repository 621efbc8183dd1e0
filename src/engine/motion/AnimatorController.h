#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"
#include "engine/motion/Curve.h"
#include "engine/reflect/Class.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nox {

/// Curves that move fields, and events along the way.
struct AnimationClip {
    struct Track {
        /// From the animator's object down; empty for that object itself.
        std::string path;
        const Class* component;
        const Property* field;
        /// A channel without keys is left alone.
        std::array<Curve, 4> curves;
    };

    /// Calls the method of that name on the components beside the animator.
    struct Event {
        float time;
        std::string method;
        std::vector<Argument> arguments;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// An ".animator" file: the states that an animator can be in.
class AnimatorController : public Asset {
    NOX_CLASS(AnimatorController, Asset);

public:
    struct State {
        std::string name;
        int layer = 0;
        bool loops = false;
        /// The state that follows when the clip has played.
        std::optional<size_t> next;
        AnimationClip clip;
    };

    static AssetMaker Decode(AssetFile file);

    explicit AnimatorController(const JsonValue& json);

    /// The first state of each layer is the one that the layer starts in.
    const std::vector<State>& States() const { return _states; }

    /// A negative layer means any.
    std::optional<size_t> FindState(std::string_view stateName, int layer = -1) const;

private:
    std::vector<State> _states;
};

} // namespace nox
