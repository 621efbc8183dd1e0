#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nox {

/// A read-only value of a JSON file that knows where it stands. Asking it for what it is not throws an
/// `Error` that names the file and the place: "Lobby.scene: objects[0].name: expected a text".
class JsonValue {
public:
    static JsonValue Parse(std::string_view text, const std::string& fileName);

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    std::vector<std::string> AsTexts() const;

    std::vector<JsonValue> Elements() const;

    /// Those of the member `key`; none when there is no such member.
    std::vector<JsonValue> ElementsOf(const std::string& key) const;

    /// In the order of the file.
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    std::optional<JsonValue> Find(const std::string& key) const;
    JsonValue operator[](const std::string& key) const;

    /// Fails on any other member, so that a misspelt key does not go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);
    void Expect(bool holds, std::string_view what) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

} // namespace nox
