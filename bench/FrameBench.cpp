/*
 * Times a frame with many objects in the scene, whose components either do nothing or take an
 * update, and measures the peak memory of a run without content. An argument of 0 gives the empty
 * frame that the still objects are compared with.
 */
#include "engine/scene/SceneObject.h"
#include "support/PeakMemory.h"
#include "support/Targets.h"
#include "support/TestGame.h"

namespace nox::bench {
namespace {

// Overrides no callback, so it shows what an object costs by merely being there.
class Still : public Component {};

class Counting : public Component {
    void OnUpdate() override { benchmark::DoNotOptimize(++_frames); }

    int _frames = 0;
};

template <class T>
void Frame(benchmark::State& state) {
    test::TestGame game;
    // Empty hooks, so that the script adds no work of its own to the frame.
    game.Run("function nox.update() end function nox.fixedUpdate() end");
    for (int64_t i = 0; i < state.range(); ++i)
        SceneObject::Create("Object").AddComponent<T>();
    game.Step(10);
    Measure(state, [&] { game.Step(); });
}

void HeadlessRun(benchmark::State& state) {
    MeasurePeakMemory(state, {});
}

BENCHMARK(Frame<Still>)->Arg(0)->Arg(10000);
BENCHMARK(Frame<Counting>)->Arg(1000)->Arg(10000);
BENCHMARK(HeadlessRun)->Iterations(1);

const Target IDLE = Limit("allocations in an idle frame", "Frame<Still>/10000", "allocations", 0);
const Target STILL =
    Ratio("a frame with 10,000 still objects, to an empty one", "Frame<Still>/10000", "Frame<Still>/0", 2);
const Target UPDATING =
    Ratio("10,000 updating objects, to 1,000", "Frame<Counting>/10000", "Frame<Counting>/1000", 11);
const Target MEMORY = Limit("MiB at the peak of a headless run that draws nothing", "HeadlessRun", "MiB", 40);

} // namespace
} // namespace nox::bench
