#pragma once

#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace nox::bench {

/// Lua for a game that measures itself: `kibibytes(field)` reads a figure of /proc/self/status, such as
/// "VmHWM" for the peak, and `steadyKibibytes()` collects garbage, sets the peak back to the memory in use
/// and answers that.
extern const char* const MEMORY_FIGURES;

/// Runs the real executable headless for a second of game time, on the game of `files`, and sets the counter
/// "MiB" to the most memory it held. The game's `main` is supplied here. With `draws`, every frame is drawn
/// as it is in a window, but off screen.
void MeasurePeakMemory(benchmark::State& state, test::Files files, bool draws = false);

/// Packs the game of `files`, whose `main` module is `main`, into `folder`.
void PackGame(const test::TempFolder& folder, test::Files files, const std::string& main);

/// Runs the real executable on the game that `PackGame` left in `folder`, with its data there too. Answers
/// what the run wrote when it fails.
std::optional<std::string> RunGame(const test::TempFolder& folder, bool draws = false);

/// Writes `value` to the data file `name`, for the game to read, runs it, and answers the peak in bytes that
/// it wrote to the data file "peak" in KiB. Throws what a failed run wrote.
double PeakWith(const test::TempFolder& folder, const std::string& name, size_t value, bool draws);

} // namespace nox::bench
