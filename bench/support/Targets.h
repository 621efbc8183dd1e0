#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

// What the benchmarks must reach. Each is repeated, its best run counts, and the figures are printed beside
// their targets at the end. Declare targets at namespace scope, beside the benchmarks they name:
//
//     const Target CALL = Ratio("a call from Lua, to math.max", "MethodCall", "MathMax", 2.5);

namespace nox::bench {

struct Target {};

/// The time of one benchmark's iteration, divided by another's, is at most `limit`.
Target Ratio(std::string what, std::string benchmark, std::string baseline, double limit);

/// A counter of a benchmark is at most `limit`.
Target Limit(std::string what, std::string benchmark, std::string counter, double limit);

/// How often this thread has asked for memory, through `new`, Lua or any library.
size_t AllocationCount();

/// The benchmark's loop over `step`, with the counter "allocations": their number in one step.
template <class Step>
void Measure(benchmark::State& state, const Step& step) {
    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

} // namespace nox::bench
