/*
 * Turns the JSON of an animator file into a list of states, each with a clip of curve tracks and
 * timed events. Decode parses the text at once and returns a maker, which builds the controller
 * from that JSON when it is called. The constructor reads the states in file order, then links
 * them to their followers by index, so the order of the list must not change afterwards.
 */
#include "engine/motion/AnimatorController.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"

#include <algorithm>

namespace nox {
namespace {

/// Reads the member into `value` when it is there.
template <class T>
void ReadOptional(const JsonValue& json, const std::string& key, T& value) {
    if (const auto member = json.Find(key))
        ReadSimpleField(*member, value);
}

// Resolves the component and field names to pointers while loading. A field without channels is
// refused just like an unknown one, and the component is Transform unless the track names another.
AnimationClip::Track ReadTrack(const JsonValue& json) {
    json.AllowOnly({"object", "component", "field", "curve", "x", "y", "z", "w", "r", "g", "b", "a"});
    AnimationClip::Track track{};
    ReadOptional(json, "object", track.path);
    std::string type = "Transform";
    ReadOptional(json, "component", type);
    track.component = ClassRegistry::Instance().Find(type);
    track.field = track.component ? track.component->FindProperty(json["field"].AsText()) : nullptr;
    if (!track.field || track.field->channelCount == 0)
        json.Fail(fmt::format("{}.{} is no field that can be animated", type, json["field"].AsText()));

    // The names "curve", "x" and "r" share slot 0. If a track gives several names of one slot, the
    // one latest in this table wins.
    constexpr std::pair<const char*, size_t> CHANNELS[] = {
        {"curve", 0}, {"x", 0}, {"y", 1}, {"z", 2}, {"w", 3}, {"r", 0}, {"g", 1}, {"b", 2}, {"a", 3}};
    for (const auto& [key, channel] : CHANNELS) {
        const auto curve = json.Find(key);
        // On a field with two channels, "x" and "y" pass, but "z" is channel 2 and is refused.
        if (curve && channel >= track.field->channelCount)
            curve->Fail("the field has no such part");
        if (curve)
            track.curves[channel] = Curve::FromJson(*curve);
    }
    return track;
}

AnimationClip::Event ReadEvent(const JsonValue& json) {
    json.AllowOnly({"time", "method", "argument"});
    AnimationClip::Event event{static_cast<float>(json["time"].AsNumber()), json["method"].AsText()};
    if (const auto argument = json.Find("argument"))
        event.arguments.emplace_back(argument->AsText());
    return event;
}

AnimationClip ReadClip(const JsonValue& state) {
    AnimationClip clip{state["name"].AsText()};
    ReadOptional(state, "clip", clip.name);
    // The length grows to the latest key or event: curves ending at 1.5 and an event at 2 give 2.
    // A "length" in the file then replaces that, even with a smaller number.
    for (const JsonValue& json : state.ElementsOf("tracks")) {
        for (const Curve& curve : clip.tracks.emplace_back(ReadTrack(json)).curves)
            clip.length = std::max(clip.length, curve.EndTime());
    }
    for (const JsonValue& json : state.ElementsOf("events"))
        clip.length = std::max(clip.length, clip.events.emplace_back(ReadEvent(json)).time);
    // Stable, so events at the same time stay in file order.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    ReadOptional(state, "length", clip.length);
    // Written as a negation so that NaN, which fails any comparison, is refused too.
    if (!(clip.length >= 0 && std::isfinite(clip.length)))
        state.Fail("the length must be 0 or more");
    return clip;
}

} // namespace

NOX_DESCRIBE(AnimatorController, "Engine.AnimatorController") {
    c.About("An .animator file: the states that an animator can be in, and the clips that they play.");
}

AssetMaker AnimatorController::Decode(AssetFile file) {
    return [json = JsonValue::Parse(file.bytes, file.path)](const AssetSource&) {
        return std::make_shared<AnimatorController>(json);
    };
}

AnimatorController::AnimatorController(const JsonValue& json) {
    json.AllowOnly({"states"});
    const std::vector<JsonValue> states = json["states"].Elements();
    for (const JsonValue& entry : states) {
        entry.AllowOnly({"name", "layer", "loop", "next", "clip", "length", "tracks", "events"});
        State& state = _states.emplace_back(State{.name = entry["name"].AsText(), .clip = ReadClip(entry)});
        ReadOptional(entry, "layer", state.layer);
        ReadOptional(entry, "loop", state.loops);
    }
    // A second pass, because a state may be followed by one that stands later in the file. The
    // indices of `states` and `_states` match.
    for (size_t i = 0; i < states.size(); ++i) {
        const auto next = states[i].Find("next");
        if (!next)
            continue;
        _states[i].next = FindState(next->AsText(), _states[i].layer);
        if (!_states[i].next)
            next->Fail("the layer has no such state");
    }
}

// The first match in file order wins, so a second state of the same name and layer cannot be
// reached by name.
std::optional<size_t> AnimatorController::FindState(std::string_view stateName, int layer) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == stateName && (layer < 0 || _states[i].layer == layer))
            return i;
    }
    return std::nullopt;
}

} // namespace nox
