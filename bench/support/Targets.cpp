/*
 * Collects the declared targets, runs the benchmarks and turns the comparison into a table and an
 * exit code. `Ratio` and `Limit` fill the list of goals while globals are initialized, before
 * `main` starts. `BestRuns` then keeps the lowest figure per benchmark and counter as results come
 * in, and `Report` looks each goal up there once all have run.
 */
#include "support/Targets.h"

#include <fmt/core.h>

#include <map>
#include <optional>
#include <vector>

namespace nox::bench {
namespace {

// Shares the map with the counters, so no benchmark may name a counter "time".
constexpr const char* TIME = "time";

struct Goal {
    std::string what;
    std::string benchmark;
    std::string counter;
    // Set for a ratio, empty for a plain limit.
    std::optional<std::string> baseline;
    double limit;
};

std::vector<Goal>& Goals() {
    // Made on first use, because targets in other source files may be initialized before this
    // file's own globals.
    static std::vector<Goal> goals;
    return goals;
}

/// Keeps the lowest value of each benchmark's time and counters, and shows only the medians.
class BestRuns : public benchmark::ConsoleReporter {
public:
    BestRuns() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" || run.error_occurred)
                ConsoleReporter::ReportRuns({run});
            // Means, medians and the like are computed from the repetitions and must not compete
            // with them.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // Built from function and arguments alone, as in "CarouselScrolled/10000", so suffixes
            // such as "/real_time" don't keep a target from finding it.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : '/' + run.run_name.args);
            // Processor time shrugs off a busy machine; a benchmark that waits asks for real time.
            const double seconds =
                run.run_name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
            // The accumulated time covers all iterations: 0.1 s over 50 of them is 0.002 s each.
            Keep(name, TIME, seconds / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                Keep(name, counter, value);
        }
    }

    std::optional<double> FigureOf(const Goal& goal) const {
        const auto value = _best.find({goal.benchmark, goal.counter});
        // Without a baseline this finds the same entry again, so one check serves both kinds of
        // goal.
        const auto baseline = _best.find({goal.baseline.value_or(goal.benchmark), goal.counter});
        if (value == _best.end() || baseline == _best.end())
            return std::nullopt;
        return goal.baseline ? value->second / baseline->second : value->second;
    }

private:
    void Keep(const std::string& name, const std::string& counter, double value) {
        // Leaves an existing entry alone, so the reference is either the earlier best or the new
        // value.
        double& best = _best.try_emplace({name, counter}, value).first->second;
        best = std::min(best, value);
    }

    std::map<std::pair<std::string, std::string>, double> _best;
};

/// Prints the table, and answers whether every target was met.
bool Report(const BestRuns& runs, bool isFiltered) {
    bool isMet = true;
    fmt::print("\n{:>10} {:>8}\n", "measured", "target");
    for (const Goal& goal : Goals()) {
        const std::optional<double> figure = runs.FigureOf(goal);
        // A filter leaves benchmarks out on purpose; in a full run a figure that is absent counts
        // as missed.
        if (!figure && isFiltered)
            continue;
        const bool isWithin = figure && *figure <= goal.limit;
        fmt::print("{:>10} {:>8}  {:6}  {}\n", figure ? fmt::format("{:.2f}", *figure) : "-", goal.limit,
                   isWithin ? "met" : "MISSED", goal.what);
        isMet &= isWithin;
    }
    return isMet;
}

} // namespace

Target Ratio(std::string what, std::string benchmark, std::string baseline, double limit) {
    Goals().push_back({std::move(what), std::move(benchmark), TIME, std::move(baseline), limit});
    return {};
}

Target Limit(std::string what, std::string benchmark, std::string counter, double limit) {
    Goals().push_back({std::move(what), std::move(benchmark), std::move(counter), std::nullopt, limit});
    return {};
}

} // namespace nox::bench

int main(int argc, char** argv) {
    std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    // The defaults stand before the caller's arguments, so a flag given on the command line is
    // read later and wins.
    std::vector<char*> arguments = {argv[0], defaults[0].data(), defaults[1].data(), defaults[2].data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    nox::bench::BestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    // Any argument at all counts as a filter, even one that only changes the repetitions.
    return nox::bench::Report(runs, argc > 1) ? 0 : 1;
}
