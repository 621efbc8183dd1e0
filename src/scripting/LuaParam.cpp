/*
 * Turns named values into the text of one JSON object, and describes the type to scripts. ToJson
 * writes the members by hand, so that a number's text goes in unquoted just as it was typed.
 */
#include "scripting/LuaParam.h"

#include "engine/reflect/ClassBuilder.h"

#include <nlohmann/json.hpp>

namespace nox {
namespace {

// Quotes and escapes the text. With the replace handler, bytes that are not valid UTF-8 become
// replacement characters, where the default handler would throw.
std::string JsonText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The character test keeps out valid JSON that is no number, such as true or [1]; the parser then
// refuses leftovers such as "1-2", "+5" or an empty text.
bool IsJsonNumber(const std::string& text) {
    return text.find_first_not_of("0123456789+-.eE \t\r\n") == text.npos && nlohmann::json::accept(text);
}

} // namespace

NOX_DESCRIBE(LuaParam::ValueType, "LuaParam.ValueType") {
    c.About("What a LuaParam holds.");
    c.Enumerator("VString", LuaParam::ValueType::VString).About("A text.");
    c.Enumerator("VNumber", LuaParam::ValueType::VNumber).About("A number, written as text.");
}

NOX_DESCRIBE(LuaParam, "LuaParam") {
    c.About("A named value that a scene hands to a Lua object; copied when it crosses into or out of Lua.");
    c.Constructor("()", [] { return LuaParam(); }).About("Makes one: an empty text.");
    c.Field("valueType", &LuaParam::valueType).About("What it holds, a LuaParam.ValueType.");
    c.Field("key", &LuaParam::key).About("Its name.");
    c.Field("value", &LuaParam::value).About("Its value, as text; a number that is not one reads as 0.");
}

std::string LuaParam::ToJson(const std::vector<LuaParam>& params) {
    std::vector<std::string> members;
    for (const LuaParam& param : params) {
        if (param.valueType == ValueType::VString)
            members.push_back(JsonText(param.key) + ':' + JsonText(param.value));
        else if (param.valueType == ValueType::VNumber)
            members.push_back(JsonText(param.key) + ':' + (IsJsonNumber(param.value) ? param.value : "0"));
    }
    // No records give "{}". Records that share a key are all written, in order.
    return '{' + Join(members, ",") + '}';
}

} // namespace nox
