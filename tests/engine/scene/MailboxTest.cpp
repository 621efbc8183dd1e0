#include "engine/scene/Mailbox.h"
#include "engine/base/Error.h"
#include "support/TestGame.h"

#include <atomic>
#include <thread>

namespace nox::test {
namespace {

TEST(MailboxThreadTest, TasksRunInOrderOnTheMainThreadAndNeverInALaterApplication) {
    TestGame game;
    const Mailbox mailbox = Mailbox::Main();
    mailbox.Post([] { throw Error("no luck"); });
    int count = 0;
    const std::jthread sender([&](const std::stop_token& stop) {
        for (int i = 0; !stop.stop_requested(); ++i) {
            mailbox.Post([&count, i] { EXPECT_EQ(count++, i); });
            std::this_thread::yield();
        }
    });
    game.StepUntil([&] { return count > 100; });
    EXPECT_THAT(game.TakeErrors(), ElementsAre("no luck"));

    const int countAtTheEnd = count;
    game.Restart();
    Mailbox::Main().Post([] {});
    game.Step(2);
    EXPECT_EQ(count, countAtTheEnd);
}

// A thread that produced faster than frames consumed filled memory with what waited for the main thread.
TEST(MailboxThreadTest, AThreadWaitsWhileTheMostThatMayWaitAreWaiting) {
    TestGame game;
    // What the application posts as it starts, which counts too.
    game.Step(2);
    const Mailbox mailbox = Mailbox::Main();
    constexpr size_t POSTS = Mailbox::MAX_WAITING + 100;
    std::atomic<size_t> posted = 0;
    size_t ran = 0;
    size_t mostWaiting = 0;
    const std::jthread sender([&] {
        for (size_t i = 0; i < POSTS; ++i, ++posted)
            mailbox.Post([&] { mostWaiting = std::max(mostWaiting, posted - ++ran); });
    });
    while (posted < Mailbox::MAX_WAITING)
        std::this_thread::yield();
    game.StepUntil([&] { return ran == POSTS; });
    EXPECT_LE(mostWaiting, Mailbox::MAX_WAITING);
}

// A flood of messages from the network froze the game for as long as it took to hand them all over.
TEST(MailboxTest, AFrameRunsWhatItHasTimeForAndTheRestInTheNext) {
    TestGame game;
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i)
        Mailbox::Main().Post([&ran, i] {
            ran.push_back(i);
            WorkFor(2 * Mailbox::TIME_LIMIT);
        });
    game.Step();
    EXPECT_THAT(ran, ElementsAre(0));
    Mailbox::Main().Post([&ran] { ran.push_back(3); });
    game.Step();
    EXPECT_THAT(ran, ElementsAre(0, 1));
    game.Step(2);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3));
}

} // namespace
} // namespace nox::test
