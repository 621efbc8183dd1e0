/*
 * Parses JSON text into one immutable tree and hands out light views of its nodes, each a pointer
 * into the tree plus a shared hold on it. Reading starts at Parse, which yields the root; lookups
 * yield further views on the same tree, and the As methods check a node's kind before they convert
 * it. A failed check goes through Expect to Fail, which searches the tree from its root for the
 * node, to name its place.
 */
#include "engine/base/Json.h"

#include "engine/base/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace nox {
namespace {

using Json = nlohmann::ordered_json;

// Readers recurse as deep as the file nests.
constexpr int MAX_DEPTH = 200;

// Searched for only when something fails, so that reading a sound file builds no paths.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    // Compares addresses, not contents, since equal values may stand in many places.
    if (&from == &target)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value()))
            return from.is_array() ? fmt::format("[{}]{}", item.key(), *rest)
                                   : fmt::format(".{}{}", item.key(), *rest);
    }
    return std::nullopt;
}

void CheckDepth(std::string_view text, const std::string& fileName) {
    int depth = 0;
    bool inText = false;
    // Brackets inside strings don't count, and a backslash there skips the next character, so the
    // escaped quote in "a\"[" doesn't end the string. Brackets are not matched by kind; the parser
    // rejects those that don't pair up.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            inText = !inText;
        else if (inText)
            i += text[i] == '\\';
        else if (text[i] == ']' || text[i] == '}')
            --depth;
        else if ((text[i] == '[' || text[i] == '{') && ++depth > MAX_DEPTH)
            throw Error("{}: nested more than {} deep", fileName, MAX_DEPTH);
    }
}

} // namespace

struct JsonValue::Document {
    std::string fileName;
    Json root;
};

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

JsonValue JsonValue::Parse(std::string_view text, const std::string& fileName) {
    CheckDepth(text, fileName);
    try {
        const auto document = std::make_shared<const Document>(Document{fileName, Json::parse(text)});
        // The view points into the tree that the shared pointer keeps alive, so the root must be
        // the one inside the document, not a copy.
        return {document, document->root};
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's own prefix: "[json.exception.parse_error.101] parse error at..."
        // becomes "parse error at...".
        throw Error("{}: {}", fileName, message.substr(message.find("] ") + 2));
    }
}

bool JsonValue::IsNull() const {
    return _value->is_null();
}

bool JsonValue::IsBool() const {
    return _value->is_boolean();
}

bool JsonValue::IsInteger() const {
    return _value->is_number_integer();
}

bool JsonValue::IsNumber() const {
    return _value->is_number();
}

bool JsonValue::IsText() const {
    return _value->is_string();
}

bool JsonValue::IsArray() const {
    return _value->is_array();
}

bool JsonValue::IsObject() const {
    return _value->is_object();
}

bool JsonValue::AsBool() const {
    Expect(IsBool(), "true or false");
    return _value->get<bool>();
}

int64_t JsonValue::AsInteger() const {
    Expect(IsInteger(), "a whole number");
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 counts as an
    // integer but would turn negative in the conversion below.
    Expect(!_value->is_number_unsigned() || _value->get<uint64_t>() <= INT64_MAX, "a smaller number");
    return _value->get<int64_t>();
}

double JsonValue::AsNumber() const {
    Expect(IsNumber(), "a number");
    return _value->get<double>();
}

const std::string& JsonValue::AsText() const {
    Expect(IsText(), "a text");
    // The reference points into the document, so it lasts as long as some view of that document
    // does.
    return _value->get_ref<const std::string&>();
}

std::vector<std::string> JsonValue::AsTexts() const {
    std::vector<std::string> texts;
    for (const JsonValue& element : Elements())
        texts.push_back(element.AsText());
    return texts;
}

std::vector<JsonValue> JsonValue::Elements() const {
    Expect(IsArray(), "a list");
    std::vector<JsonValue> elements;
    elements.reserve(_value->size());
    for (const Json& element : *_value)
        elements.push_back({_document, element});
    return elements;
}

std::vector<JsonValue> JsonValue::ElementsOf(const std::string& key) const {
    // A missing key gives an empty list, but a member that is there and is not a list, null
    // included, still fails.
    const auto list = Find(key);
    return list ? list->Elements() : std::vector<JsonValue>();
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& member : _value->items())
        members.emplace_back(member.key(), JsonValue(_document, member.value()));
    return members;
}

std::optional<JsonValue> JsonValue::Find(const std::string& key) const {
    Expect(IsObject(), "an object");
    const auto member = _value->find(key);
    if (member == _value->end())
        return std::nullopt;
    // A member whose value is null is found too; the caller tells it from a missing one by IsNull.
    return JsonValue(_document, *member);
}

JsonValue JsonValue::operator[](const std::string& key) const {
    const auto member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        // Fails on the member's value rather than on this object, so that the path in the message
        // ends with the unknown key.
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail("unknown key");
    }
}

void JsonValue::Fail(std::string_view reason) const {
    const std::string path = PathTo(*_value, _document->root).value_or("");
    if (path.empty())
        throw Error("{}: {}", _document->fileName, reason);
    // A path through an object starts with a dot, which is cut: ".objects[0].name" becomes
    // "objects[0].name". One that starts with an index, "[2].name", stays whole.
    throw Error("{}: {}: {}", _document->fileName, path.substr(path.starts_with('.')), reason);
}

void JsonValue::Expect(bool holds, std::string_view what) const {
    if (!holds)
        Fail(fmt::format("expected {}", what));
}

} // namespace nox
