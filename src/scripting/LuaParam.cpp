#include "scripting/LuaParam.h"

#include "engine/reflect/ClassBuilder.h"

#include <nlohmann/json.hpp>

namespace nox {
namespace {

std::string JsonText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsJsonNumber(const std::string& text) {
    return text.find_first_not_of("0123456789+-.eE \t\r\n") == text.npos && nlohmann::json::accept(text);
}

} // namespace

NOX_DESCRIBE(LuaParam::ValueType, "LuaParam.ValueType") {
    c.Enumerator("VString", LuaParam::ValueType::VString);
    c.Enumerator("VNumber", LuaParam::ValueType::VNumber);
}

NOX_DESCRIBE(LuaParam, "LuaParam") {
    c.Constructor("()", [] { return LuaParam(); });
    c.Field("valueType", &LuaParam::valueType);
    c.Field("key", &LuaParam::key);
    c.Field("value", &LuaParam::value);
}

std::string LuaParam::ToJson(const std::vector<LuaParam>& params) {
    std::vector<std::string> members;
    for (const LuaParam& param : params) {
        if (param.valueType == ValueType::VString)
            members.push_back(JsonText(param.key) + ':' + JsonText(param.value));
        else if (param.valueType == ValueType::VNumber)
            members.push_back(JsonText(param.key) + ':' + (IsJsonNumber(param.value) ? param.value : "0"));
    }
    return '{' + Join(members, ",") + '}';
}

} // namespace nox
