/*
 * Runs real programs to check how Process reports output, exit statuses, timeouts and failed
 * starts.
 */
#include "support/Process.h"
#include "engine/base/Files.h"

#include <gmock/gmock.h>

#include <csignal>

namespace nox::test {
namespace {

using testing::HasSubstr;

// Under an emulator the parent may run on before the child has done anything, so nothing here may
// depend on how far the child has got.
TEST(ProcessTest, TheOutputCanBeReadFromTheStartAndHoldsBothStreams) {
    Process waiting({"sleep", "60"});
    EXPECT_EQ(waiting.Output(), "");
    waiting.Kill(SIGTERM);
    EXPECT_EQ(waiting.Wait(), 128 + SIGTERM);

    // Both streams share one open file and so one offset, which keeps the two lines in the order
    // they were written.
    Process done({"sh", "-c", "echo out; echo err >&2; exit 3"});
    EXPECT_EQ(done.Wait(), 3);
    EXPECT_EQ(done.Output(), "out\nerr\n");
}

TEST(ProcessTest, OneThatRunsOnIsKilledWithWordOfWhatItsThreadsWereDoing) {
    Process running({"sleep", "60"});
    // Running out of time here leaves the process alone, unlike in Wait, which kills it.
    EXPECT_EQ(running.WaitFor(std::chrono::milliseconds(50)), std::nullopt);
    EXPECT_THAT([&] { running.Wait(std::chrono::milliseconds(0)); },
                testing::ThrowsMessage<std::exception>(
                    AllOf(HasSubstr("after it started, and was killed"), HasSubstr(": S, waiting in"))));
    // The status was kept when the killed process was reaped, so this Wait returns 128 + 9 = 137
    // at once.
    EXPECT_EQ(running.Wait(), 128 + SIGKILL);
}

TEST(ProcessTest, AProgramThatCannotStartIsAnErrorThatSaysWhy) {
    const TempFolder folder;
    // The file exists but may not be executed, so the reason differs from that of a missing
    // program.
    WriteWholeFile(folder / "plain", "#!/bin/sh\n");
    const std::pair<std::string, std::string> cases[] = {
        {"nox-no-such-program", "cannot start nox-no-such-program: No such file or directory"},
        {folder / "plain", "cannot start " + folder / "plain" + ": Permission denied"},
    };
    for (const auto& [program, message] : cases)
        EXPECT_THAT([&] { Process({program}); }, testing::ThrowsMessage<std::exception>(message)) << program;
}

} // namespace
} // namespace nox::test
