/*
 * Runs coroutines on a probe component and checks the frame in which each of their steps happens.
 * Each note carries the frame count, so the expected lists fix both order and timing. Steps are
 * driven by hand, and the ScopeExit in the endless loop shows when a routine's frame is unwound.
 */
#include "engine/base/ScopeExit.h"
#include "engine/base/Time.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

class RoutineTest : public testing::Test {
protected:
    void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", what, Time::FrameCount())); }

    RoutineOf<int> Answer(bool fails) {
        co_await NextFrame();
        if (fails)
            throw Error("no answer");
        co_return 42;
    }

    Routine Waits() {
        Note("begun");
        co_await EndOfFrame();
        Note("end");
        co_await EndOfFrame();
        Note("end");
        Note(std::to_string(co_await Answer(false)));
        co_await WaitSeconds(1);
        Note("second");
        co_await Answer(true);
        Note("unreachable");
    }

    Routine Loop(std::function<void()> step) {
        const ScopeExit unwound([this] { Note("unwound"); });
        for (;;) {
            co_await NextFrame();
            step();
            Note("step");
        }
    }

    Lines notes;
    TestGame game{{}, Probe::Options()};
    SceneObject& object = SceneObject::Create("Host");
    Probe& host = object.AddComponent<Probe>();
};

TEST_F(RoutineTest, WaitsResultsAndErrors) {
    host.StartRoutine(Waits());
    // The body runs up to its first wait inside StartRoutine, hence "begun 0". The result arrives
    // in frame 3, and one second is 60 frames, hence 63. The failing answer then ends the routine
    // within the 70 steps.
    game.Step(70);
    EXPECT_THAT(notes, ElementsAre("begun 0", "end 1", "end 2", "42 3", "second 63"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("no answer"));
}

TEST_F(RoutineTest, EndsWhenStoppedOrWhenItsObjectGoesInactive) {
    const RoutineId first = host.StartRoutine(Loop([] {}));
    host.StartRoutine(Loop([] {}));
    host.StopRoutine(first);
    // Disabling the component does not end the second loop, which still steps in frame 1;
    // deactivating the object does.
    host.SetEnabled(false);
    game.Step();
    object.SetActive(false);
    game.Step();
    EXPECT_THAT(notes, ElementsAre("unwound 0", "step 1", "unwound 1"));
    EXPECT_THAT(MessageOf([&] { host.StartRoutine(Waits()); }), HasSubstr("Host is not active"));
}

TEST_F(RoutineTest, MayDestroyItsOwnHost) {
    // The note after the destroying call still appears, so the routine unwinds only once it is
    // waiting again.
    host.StartRoutine(Loop([this] { SceneObject::Destroy(&object); }));
    game.Step(3);
    EXPECT_THAT(notes, ElementsAre("step 1", "unwound 1"));
}

} // namespace
} // namespace nox::test
