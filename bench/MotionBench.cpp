/*
 * Times a frame in which many objects move, by tweens in one case and by move and Bezier actions
 * in the other. Each capture gives the Lua that starts the motion of one object `o`.
 */
#include "support/Targets.h"
#include "support/TestGame.h"

namespace nox::bench {
namespace {

void Moving(benchmark::State& state, const std::string& start) {
    test::TestGame game;
    game.Run(fmt::format("local far = E.Vector3(1e3, 0, 0) for i = 1, {} do local o = E.SceneObject() {} end",
                         state.range(), start));
    game.Step(10);
    Measure(state, [&] { game.Step(); });
}

// The duration of 1e6 keeps the tweens running throughout; any that ended would leave later frames
// less to do.
BENCHMARK_CAPTURE(Moving, Tweens, "o.transform:TweenLocalMove(far, 1e6)")->Arg(1000)->Arg(10000);
// Each object gets two motions here, so 10,000 objects carry 20,000.
BENCHMARK_CAPTURE(Moving, Moves,
                  "Host.MoveAction.MoveTo(o, far, 1e6) Host.BezierAction.BezierTo(o, far, far, far, 1e6)")
    ->Arg(1000)
    ->Arg(10000);

const Target TWEEN_ALLOCATIONS =
    Limit("allocations in a frame of tweens", "Moving/Tweens/10000", "allocations", 0);
const Target MOVE_ALLOCATIONS =
    Limit("allocations in a frame of moves", "Moving/Moves/10000", "allocations", 0);
const Target TWEENS = Ratio("10,000 tweens, to 1,000", "Moving/Tweens/10000", "Moving/Tweens/1000", 12);
const Target MOVES = Ratio("10,000 moves, to 1,000", "Moving/Moves/10000", "Moving/Moves/1000", 12);

} // namespace
} // namespace nox::bench
