/*
 * Text helpers that keep no state: cutting and joining, conversion between UTF-8 and UTF-16,
 * wildcard matching and hexadecimal. The conversions repair ill-formed input before they hand it
 * to the utf8 library, whose checked converters throw on it. The wildcard matcher steps by whole
 * characters where a wildcard takes them, while cutting and replacing work on plain bytes.
 */
#include "engine/base/Text.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace nox {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it ends the loop and the text comes back as
    // it was. What was put in is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string WithSuffix(std::string_view text, std::string_view suffix) {
    std::string result(text);
    if (!text.ends_with(suffix))
        result += suffix;
    return result;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(ToValidUtf8(text));
}

std::string ToUtf8(std::u16string_view units) {
    const auto isLead = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };
    std::u16string sound(units);
    for (size_t i = 0; i < sound.size(); ++i) {
        // A lead unit directly followed by a trail unit is a sound pair, and both are passed over;
        // either one alone is replaced.
        if (isLead(sound[i]) && i + 1 < sound.size() && isTrail(sound[i + 1]))
            ++i;
        else if (isLead(sound[i]) || isTrail(sound[i]))
            sound[i] = u'\uFFFD';
    }
    return utf8::utf16to8(sound);
}

std::string ToValidUtf8(std::string_view bytes) {
    // ASCII bytes are valid by themselves, so decoding need only start at the first other byte.
    const auto pastAscii = std::ranges::find_if(bytes, [](unsigned char byte) { return byte >= 0x80; });
    const auto invalid = utf8::find_invalid(pastAscii, bytes.end());
    std::string text(bytes.begin(), invalid);
    utf8::replace_invalid(invalid, bytes.end(), std::back_inserter(text));
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    return utf8::is_valid(bytes.begin(), bytes.end());
}

// Only the latest star is retried, as a longer run for an earlier one could gain nothing. "abcbd"
// against "a*bd": the star first takes nothing, "b" fits and "c" does not, so the star takes "b",
// then "bc", after which "bd" fits to the end.
bool MatchesWildcard(std::string_view text, std::string_view pattern) {
    const auto skipCharacter = [](std::string_view& rest) {
        do
            rest.remove_prefix(1);
        while (!rest.empty() && (rest.front() & 0xC0) == 0x80);
    };
    // What follows the last star, and where in the text it is being tried.
    std::optional<std::string_view> afterStar;
    std::string_view retry;
    while (!text.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = pattern;
            retry = text;
        } else if (pattern.starts_with('?')) {
            pattern.remove_prefix(1);
            skipCharacter(text);
        } else if (pattern.starts_with(text.front())) {
            pattern.remove_prefix(1);
            text.remove_prefix(1);
        } else if (afterStar) {
            skipCharacter(retry);
            text = retry;
            pattern = *afterStar;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern may only be stars, which can stand for
    // an empty run.
    return pattern.find_first_not_of('*') == pattern.npos;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, since a negative `char` would give an index outside the digits.
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

} // namespace nox
