/*
 * Times what Lua pays to reach the engine: a method call, a field read and the adding of listeners
 * to an event. The first two run inside a loop of 100,000 turns, so that entering the script
 * hardly counts, and `math.max` in the same loop is their yardstick.
 */
#include "support/Targets.h"
#include "support/TestGame.h"

namespace nox::bench {
namespace {

void RunLoop(benchmark::State& state, const std::string& statement) {
    test::TestGame game;
    // The inner `local` copies the outer values, so that the statement works on the function's own
    // locals and not on upvalues.
    game.Run(R"(
        local o, max = E.SceneObject(), math.max
        function loop()
            local o, max, x = o, max
            for i = 1, 100000 do )" +
             statement + " end end");
    Measure(state, [&] { game.Run("loop()"); });
}

/// Adds the listeners in one go, as a screen that wires its rows does; removing them is not timed.
void AddListeners(benchmark::State& state) {
    test::TestGame game;
    game.Run(fmt::format(R"(
        clicked = E.SceneObject():AddComponent('Button').onClick
        local listener = function() end
        function add() for i = 1, {} do clicked:AddListener(listener) end end)",
                         state.range()));
    for ([[maybe_unused]] auto iteration : state) {
        game.Run("add()");
        state.PauseTiming();
        // Without this, each iteration would start with the listeners of the one before.
        game.Run("clicked:RemoveAllListeners()");
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(RunLoop, MathMax, "max(i, 2, 3)");
BENCHMARK_CAPTURE(RunLoop, MethodCall, "o:SetLocalPosition(i, 2, 3)");
BENCHMARK_CAPTURE(RunLoop, FieldRead, "x = o.layer");
BENCHMARK(AddListeners)->Arg(4000)->Arg(40000);

const Target CALL =
    Ratio("o:SetLocalPosition(x, y, z), to math.max", "RunLoop/MethodCall", "RunLoop/MathMax", 2.5);
const Target READ = Ratio("reading a number field, to math.max", "RunLoop/FieldRead", "RunLoop/MathMax", 1.5);
// Ten times the listeners may cost 12 times as much; a cost that grew with the square would come
// near 100.
const Target LISTENERS =
    Ratio("adding 40,000 listeners to an event, to 4,000", "AddListeners/40000", "AddListeners/4000", 12);

} // namespace
} // namespace nox::bench
