#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace nox {

/// A regular expression in RE2's syntax, the one matcher of the host. Matching takes time linear in the text
/// and a stack that does not grow with it, whatever the pattern, so neither a long text nor a crafted pattern
/// can exhaust it. It lacks what would need backtracking: back-references and look-around. Any thread may use
/// one.
class RegularExpression {
public:
    static constexpr size_t MAX_PATTERN_SIZE = 1024;

    /// A pattern that RE2 cannot take, or one of more than `MAX_PATTERN_SIZE` bytes, is an `ArgumentError`
    /// that says why.
    explicit RegularExpression(std::string_view pattern);
    ~RegularExpression();
    RegularExpression(RegularExpression&&) noexcept;
    RegularExpression& operator=(RegularExpression&&) noexcept;

    /// Whether a match lies anywhere in `text`.
    bool IsFoundIn(std::string_view text) const;
    /// The texts of the groups, from the first, when the whole of `text` matches; none otherwise.
    std::optional<std::vector<std::string>> MatchWhole(std::string_view text) const;

private:
    std::unique_ptr<re2::RE2> _compiled;
};

} // namespace nox
