/*
 * Holds keys in order of time and works out the value between them. Both script tables and JSON
 * arrive as lists of numbers and go through the one constructor that checks them, and Evaluate
 * relies on the order it enforces.
 */
#include "engine/motion/Curve.h"

#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {

NOX_DESCRIBE(Curve, "Engine.Curve") {
    c.About("A number over time, through keys; before the first key and after the last it stays level. "
            "Copied when it crosses into or out of Lua.");
    c.Constructor("(keys)", [](const std::vector<std::vector<float>>& keys) { return Curve(keys); })
        .About("A curve through the keys, each {time, value}, from which it runs straight, or {time, value, "
               "slope in, slope out}; keys out of order of time are an error.");
    c.ReadOnly("endTime", &Curve::EndTime).About("The time of the last key; 0 without keys.");
    c.Method("Evaluate(time)", &Curve::Evaluate).About("The value at the time; 0 for a curve without keys.");
}

Curve::Curve(const std::vector<std::vector<float>>& keys) {
    for (const std::vector<float>& key : keys) {
        const bool hasSlopes = key.size() == 4;
        if (key.size() != 2 && !hasSlopes)
            throw ArgumentError("a key is [time, value] or [time, value, slope in, slope out]");
        // Equal times are let through and make a jump: with keys (0, 0), (1, 0) and (1, 5), the
        // value is 0 just before 1 and 5 from 1 on.
        if (!std::isfinite(key[0]) || (!_keys.empty() && key[0] < EndTime()))
            throw ArgumentError("the keys must be in order of time");
        _keys.push_back({key[0], key[1], hasSlopes, hasSlopes ? key[2] : 0, hasSlopes ? key[3] : 0});
    }
}

Curve Curve::FromJson(const JsonValue& json) {
    std::vector<std::vector<float>> keys;
    for (const JsonValue& key : json.Elements()) {
        keys.emplace_back();
        for (const JsonValue& number : key.Elements())
            keys.back().push_back(static_cast<float>(number.AsNumber()));
    }
    try {
        return Curve(keys);
    } catch (const ArgumentError& refusal) {
        // Reports the refusal at the JSON element that holds the keys. Control must not come back
        // from here, as there is no curve to return.
        json.Fail(refusal.what());
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The first key strictly later than `time`. The key before it is at or before `time`, so the
    // span below cannot be 0, even among keys of equal time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin() || next == _keys.end())
        return next == _keys.begin() ? next->value : _keys.back().value;

    // A cubic Hermite segment, as the straight line plus what the slopes add to it.
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    // A bend is how far the key's slope, taken over the whole span, departs from the straight
    // rise; without slopes it is 0. From (0, 0) to (2, 4) with both slopes 0, both bends are -4,
    // and at time 0.5 the line's 1 becomes 0.625.
    const float bendOut = from.hasSlopes ? from.slopeOut * span - rise : 0;
    const float bendIn = next->hasSlopes ? next->slopeIn * span - rise : 0;
    return from.value + rise * t + t * (1 - t) * ((1 - t) * bendOut - t * bendIn);
}

} // namespace nox
