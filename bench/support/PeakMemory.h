#pragma once

#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace nox::bench {

/// Runs the real executable headless for a second of game time, on the game of `files`, and sets the counter
/// "MiB" to the most memory it held. The game's `main` is supplied here. With `draws`, every frame is drawn
/// as it is in a window, but off screen.
void MeasurePeakMemory(benchmark::State& state, test::Files files, bool draws = false);

} // namespace nox::bench
