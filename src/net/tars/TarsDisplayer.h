#pragma once

#include "net/tars/TarsErrors.h"
#include "net/tars/TarsKinds.h"

namespace nox {

/// Appends a dump of values to a text, one a line, indented with tabs.
class TarsDisplayer {
public:
    using FieldName = std::optional<std::string_view>;

    explicit TarsDisplayer(std::string& builder, int32_t level = 0) : sb(builder), _level(level) {}

    template <class T>
    TarsDisplayer& Display(const T& value, FieldName fieldName = {}) {
        if constexpr (std::same_as<T, bool>)
            Line(fieldName, value ? "T" : "F");
        else if constexpr (std::same_as<T, char16_t>)
            Line(fieldName, CharacterText(value));
        else if constexpr (ScalarKind<T> || TextKind<T>)
            Line(fieldName, fmt::format("{}", value));
        else
            Show(value, fieldName);
        return *this;
    }

private:
    template <class T>
    void Show(const std::vector<T>& array, FieldName fieldName) {
        if (!Open(fieldName, array.size(), "[]"))
            return;
        for (const auto& element : array)
            Deeper(1).Display(element);
        Line({}, "]");
    }

    template <class Key, class Value>
    void Show(const TarsMap<Key, Value>& map, FieldName fieldName) {
        if (!Open(fieldName, map.size(), "{}"))
            return;
        for (const auto& [key, value] : map) {
            Deeper(1).Line({}, "(");
            Deeper(2).Display(key).Display(value);
            Deeper(1).Line({}, ")");
        }
        Line({}, "}");
    }

    template <class T>
    void Show(const std::list<T>& list, FieldName fieldName) {
        for (const T& element : list)
            Display(element, fieldName);
    }

    template <class T>
    void Show(const std::optional<T>& value, FieldName fieldName) {
        if (value)
            Display(*value, fieldName);
        else if (StructKind<T>)
            ShowStruct(nullptr, fieldName);
        else
            Line(fieldName, "null");
    }

    void Show(const TarsStruct& value, FieldName fieldName) { ShowStruct(&value, fieldName); }
    void Show(const TarsValue& value, FieldName fieldName);
    void ShowStruct(const TarsStruct* value, FieldName fieldName);

    /// Writes the first line of an array or a map, and tells whether more must follow.
    bool Open(FieldName fieldName, size_t count, std::string_view brackets);
    void Line(FieldName fieldName, std::string_view text);
    void ps(FieldName fieldName);
    TarsDisplayer Deeper(int32_t levels) const { return TarsDisplayer(sb, _level + levels); }

    std::string& sb;
    int32_t _level;
};

} // namespace nox
