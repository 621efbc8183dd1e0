#include "engine/scene/Workers.h"
#include "engine/base/Error.h"
#include "support/TestGame.h"

#include <atomic>
#include <latch>
#include <thread>

namespace nox::test {
namespace {

// Each background task had a thread of its own, so a game that asked for many had as many threads.
TEST(WorkersThreadTest, AFewThreadsTakeTheJobsAndPastTheMostThatMayWaitOneIsRefused) {
    TestGame game;
    Workers& workers = Workers::Instance();
    std::latch release(1);
    std::atomic<size_t> started = 0;
    for (size_t i = 0; i < Workers::THREAD_COUNT; ++i)
        workers.Add([&] {
            ++started;
            release.wait();
        });
    while (started < Workers::THREAD_COUNT)
        std::this_thread::yield();
    std::atomic<size_t> ran = 0;
    for (size_t i = 0; i < Workers::MAX_WAITING; ++i)
        workers.Add([&] { ++ran; });
    EXPECT_THROW(workers.Add([] {}), Error);
    EXPECT_EQ(started, Workers::THREAD_COUNT);
    release.count_down();
    while (ran < Workers::MAX_WAITING)
        std::this_thread::yield();
}

} // namespace
} // namespace nox::test
