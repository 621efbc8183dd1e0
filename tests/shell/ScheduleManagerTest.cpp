#include "shell/ScheduleManager.h"
#include "support/TestGame.h"

#include <malloc.h>

namespace nox::test {
namespace {

size_t HeapSize() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(ScheduleManagerTest, DelayedCallsThatMultiplyMeetALimitAndTheirFailureIsLoggedOnce) {
    TestGame game;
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
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("10000 delayed calls have not ended, and Once takes no more")));
    const double calls = game.Number("calls");
    game.Step();
    EXPECT_EQ(game.Number("calls") - calls, ScheduleManager::MOST_DELAYED_CALLS - 1);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());

    game.Run("going = false");
    game.Step();
    game.Run("pump:Once(function() error('other') end, 0); pump:Once(twice, 0)");
    game.Step();
    EXPECT_EQ(game.Number("calls") - calls, 2 * ScheduleManager::MOST_DELAYED_CALLS - 1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("other")));
}

} // namespace
} // namespace nox::test
