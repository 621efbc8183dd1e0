/*
 * Gathers the evt_ names from the sources and from the events page and demands equal sets, so a
 * name missing on either side fails.
 */
#include "support/Paths.h"
#include "support/TestGame.h"

#include <set>

namespace nox::test {
namespace {

void CollectEvents(std::string_view text, std::set<std::string>& events) {
    constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    // A name that ends the text gives a huge count, which substr cuts to what is left.
    for (size_t at = text.find("evt_"); at != text.npos; at = text.find("evt_", at + 1))
        events.emplace(text.substr(at, text.find_first_not_of(NAME_LETTERS, at) - at));
}

TEST(EventsPageTest, ListsExactlyTheEventsThatTheHostSends) {
    std::set<std::string> sent;
    for (const auto& [path, text] : ReadFiles(SourcePath("src")))
        CollectEvents(text, sent);
    std::set<std::string> listed;
    CollectEvents(ReadFiles(SourcePath("docs")).at("events.md"), listed);
    EXPECT_EQ(listed, sent);
}

} // namespace
} // namespace nox::test
