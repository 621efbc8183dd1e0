#include "support/Targets.h"
#include "support/TestGame.h"

namespace nox::bench {
namespace {

void RunLoop(benchmark::State& state, const std::string& statement) {
    test::TestGame game;
    game.Run(R"(
        local o, max = E.SceneObject(), math.max
        function loop()
            local o, max, x = o, max
            for i = 1, 100000 do )" +
             statement + " end end");
    Measure(state, [&] { game.Run("loop()"); });
}

BENCHMARK_CAPTURE(RunLoop, MathMax, "max(i, 2, 3)");
BENCHMARK_CAPTURE(RunLoop, MethodCall, "o:SetLocalPosition(i, 2, 3)");
BENCHMARK_CAPTURE(RunLoop, FieldRead, "x = o.layer");

const Target CALL =
    Ratio("o:SetLocalPosition(x, y, z), to math.max", "RunLoop/MethodCall", "RunLoop/MathMax", 2.5);
const Target READ = Ratio("reading a number field, to math.max", "RunLoop/FieldRead", "RunLoop/MathMax", 1.5);

} // namespace
} // namespace nox::bench
