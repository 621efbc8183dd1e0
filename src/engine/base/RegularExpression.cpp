/*
 * Compiles a pattern once with RE2, refusing a bad one in the constructor, so that both matching
 * methods can use the compiled form unchecked until the object is moved from.
 */
#include "engine/base/RegularExpression.h"

#include "engine/base/Error.h"

#include <re2/re2.h>

namespace nox {

RegularExpression::RegularExpression(std::string_view pattern) {
    if (pattern.size() > MAX_PATTERN_SIZE)
        throw ArgumentError("the pattern is too long: it has {} bytes, and may have {}", pattern.size(),
                            MAX_PATTERN_SIZE);
    RE2::Options options;
    // RE2 would otherwise write the failure to its own log; here it reaches the caller in the
    // exception.
    options.set_log_errors(false);
    _compiled = std::make_unique<RE2>(re2::StringPiece(pattern.data(), pattern.size()), options);
    if (!_compiled->ok())
        throw ArgumentError("the pattern {} is not one that RE2 takes: {}", pattern, _compiled->error());
}

RegularExpression::~RegularExpression() = default;
RegularExpression::RegularExpression(RegularExpression&&) noexcept = default;
RegularExpression& RegularExpression::operator=(RegularExpression&&) noexcept = default;

bool RegularExpression::IsFoundIn(std::string_view text) const {
    return RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *_compiled);
}

std::optional<std::vector<std::string>> RegularExpression::MatchWhole(std::string_view text) const {
    const int count = _compiled->NumberOfCapturingGroups();
    std::vector<re2::StringPiece> groups(static_cast<size_t>(count) + 1);
    if (!_compiled->Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), RE2::ANCHOR_BOTH,
                          groups.data(), count + 1))
        return std::nullopt;
    std::vector<std::string> texts;
    // Slot 0 holds the whole match and is left out. A group that took no part gives an empty text:
    // `(a)(b)?` on "a" gives "a" and "".
    for (size_t i = 1; i < groups.size(); ++i)
        texts.emplace_back(groups[i].data(), groups[i].size());
    return texts;
}

} // namespace nox
