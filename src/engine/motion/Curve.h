#pragma once

#include "engine/reflect/Described.h"

#include <vector>

namespace nox {

class JsonValue;
class References;

/// A number over time, through keys. Before the first key and after the last it stays level.
///
/// A key is [time, value], from which the curve runs straight, or [time, value, slope in, slope out].
class Curve {
public:
    Curve() = default;
    /// Throws unless the keys are of that form and in order of time.
    explicit Curve(const std::vector<std::vector<float>>& keys);

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    static Curve FromJson(const JsonValue& json);
    void Read(const JsonValue& json, References&) { *this = FromJson(json); }

private:
    struct Key {
        float time;
        float value;
        bool hasSlopes;
        float slopeIn;
        float slopeOut;
    };

    std::vector<Key> _keys;
};

NOX_DESCRIBED(Curve);

} // namespace nox
