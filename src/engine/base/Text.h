#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nox {

/// The parts between separators, empty ones included: there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// `text`, followed by `suffix` unless it already ends with it.
std::string WithSuffix(std::string_view text, std::string_view suffix);

std::string_view WithoutByteOrderMark(std::string_view text);

/// Between UTF-8 and 16-bit units. What is ill-formed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
/// `bytes` read as UTF-8, with U+FFFD in place of each ill-formed sequence.
std::string ToValidUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

/// In `pattern`, "*" stands for any run of characters and "?" for one.
bool MatchesWildcard(std::string_view text, std::string_view pattern);

/// A flag as the log lines show it.
constexpr std::string_view ToTitleText(bool flag) {
    return flag ? "True" : "False";
}

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by text that can be searched with a view, without allocating.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

} // namespace nox
