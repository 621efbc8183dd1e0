#include "engine/scene/Mailbox.h"
#include "engine/base/Error.h"
#include "support/TestGame.h"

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

} // namespace
} // namespace nox::test
