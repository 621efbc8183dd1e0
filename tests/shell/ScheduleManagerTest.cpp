#include "shell/ScheduleManager.h"
#include "support/TestGame.h"

#include <malloc.h>

#include <chrono>

namespace nox::test {
namespace {

size_t HeapSize() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(ScheduleManagerTest, DelayedCallsThatMultiplyMeetALimitAndTheirFailuresAreCounted) {
    TestGame game;
    const auto start = std::chrono::steady_clock::now();
    const size_t before = HeapSize();
    game.Run(R"(
        pump, calls, going = Host.ScheduleManager.Instance, 0, true
        function twice()
            calls = calls + 1
            if going then pump:Once(twice, 0); pump:Once(twice, 0) end
        end
        twice())");
    game.Step(20);
    EXPECT_LT(HeapSize() - before, size_t{64} << 20);
    const double calls = game.Number("calls");
    game.Step();
    EXPECT_EQ(game.Number("calls") - calls, ScheduleManager::MOST_DELAYED_CALLS - 1);
    // Each call of the last 19 frames failed alike, and the log wrote the first and then counts at most once
    // a second. The last count comes when the application ends, or when the kind is next seen after its
    // second.
    Log::WriteRepeatCounts(true);
    const Lines errors = game.TakeErrors();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(errors.size(), static_cast<size_t>(seconds) + 2);
    const auto tally = Tally(errors);
    ASSERT_EQ(tally.size(), 1u) << testing::PrintToString(tally);
    EXPECT_THAT(tally.begin()->first,
                HasSubstr("10000 delayed calls have not ended, and Once takes no more"));
    EXPECT_GT(tally.begin()->second, ScheduleManager::MOST_DELAYED_CALLS);

    game.Run("going = false");
    game.Step();
    game.Run("pump:Once(function() error('other') end, 0); pump:Once(twice, 0)");
    game.Step();
    EXPECT_EQ(game.Number("calls") - calls, 2 * ScheduleManager::MOST_DELAYED_CALLS - 1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("other")));
}

// 3,000 delayed calls failing at one line with texts that differed by a number wrote 3,000 entries, of
// 15,001 lines.
TEST(ScheduleManagerTest, DelayedCallsFailingAtOneLineAreCountedAsOne) {
    TestGame game;
    game.Run(R"(
        for i = 1, 3000 do
            Host.ScheduleManager.Instance:Once(function() error('item ' .. i .. ' is gone') end, i % 5 / 60)
        end)");
    game.Step(8);
    game.Stop();
    const Lines errors = game.TakeErrors();
    EXPECT_LE(errors.size(), 3);
    EXPECT_THAT(errors, testing::Each(HasSubstr(" is gone")));
    EXPECT_EQ(EntryCount(errors), 3000);
}

} // namespace
} // namespace nox::test
