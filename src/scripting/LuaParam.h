#pragma once

#include "engine/reflect/Described.h"

#include <string>
#include <vector>

namespace nox {

/// A named value that a scene hands to a Lua object.
struct LuaParam {
    enum class ValueType { VString, VNumber };

    /// A JSON object of the records, in order. A number that is none becomes 0, and other types are left out.
    static std::string ToJson(const std::vector<LuaParam>& params);

    ValueType valueType = ValueType::VString;
    std::string key;
    std::string value;
};

NOX_DESCRIBED(LuaParam);
NOX_DESCRIBED(LuaParam::ValueType);

} // namespace nox
