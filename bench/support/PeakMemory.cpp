/*
 * Packs a game into a temporary folder, runs it in a process of its own and reads back the peak
 * memory that it wrote to its data folder. `PackGame` has to come before `RunGame`, which expects
 * the packed game in "out/game" and shares "data" with it. A packed game can be run repeatedly,
 * with a different input file each time.
 */
#include "support/PeakMemory.h"

#include "engine/base/Files.h"
#include "pack/Packer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TestGame.h"

namespace nox::bench {

// The process reports on itself: the figure that its parent can ask for includes the parent's own memory.
const char* const MEMORY_FIGURES = R"lua(
function kibibytes(field)
    return tonumber(io.open('/proc/self/status'):read('a'):match(field .. ':%s*(%d+)'))
end
function steadyKibibytes()
    collectgarbage('collect')
    local peak = io.open('/proc/self/clear_refs', 'w')
    peak:write('5')
    peak:close()
    return kibibytes('VmRSS')
end
)lua";

namespace {

// Calls `kibibytes`, so it works only with `MEMORY_FIGURES` put in front of it.
constexpr const char* MAIN = R"lua(
require('testing')
function nox.update()
    if E.Time.frameCount < 60 then return end
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('peak'), tostring(kibibytes('VmHWM')))
    E.Application.Quit()
end)lua";

} // namespace

void PackGame(const test::TempFolder& folder, test::Files files, const std::string& main) {
    // Replaces a main module that `files` may already hold.
    files["content/src/main.lua"] = main;
    test::WriteFiles(folder / "source", test::GameSource(std::move(files)));
    Pack(folder / "source", folder / "out");
}

std::optional<std::string> RunGame(const test::TempFolder& folder, bool draws) {
    // `env` sets the variables for the child alone and leaves this process's environment as it
    // was.
    std::vector<std::string> command = {"/usr/bin/env",
                                        "SDL_VIDEODRIVER=offscreen",
                                        "LIBGL_ALWAYS_SOFTWARE=1",
                                        test::ExecutablePath(),
                                        "run",
                                        folder / "out/game",
                                        "--data",
                                        folder / "data"};
    if (!draws)
        command.emplace_back("--headless");
    test::Process run(command);
    // A failed run that wrote nothing still answers a string, an empty one, so callers test the
    // optional and not the text.
    if (run.Wait() != 0)
        return run.Output();
    return std::nullopt;
}

double PeakWith(const test::TempFolder& folder, const std::string& name, size_t value, bool draws) {
    test::WriteFiles(folder / "data", {{name, std::to_string(value)}});
    if (const auto failure = RunGame(folder, draws))
        throw std::runtime_error(*failure);
    // The file holds KiB: 51,200 becomes 52,428,800 bytes.
    return std::stod(ReadWholeFile(folder / "data/peak")) * 1024;
}

void MeasurePeakMemory(benchmark::State& state, test::Files files, bool draws) {
    const test::TempFolder folder;
    PackGame(folder, std::move(files), std::string(MEMORY_FIGURES) + MAIN);
    for ([[maybe_unused]] auto iteration : state) {
        if (const auto failure = RunGame(folder, draws))
            return state.SkipWithError(failure->c_str());
        // From KiB to MiB: 51,200 becomes 50.
        state.counters["MiB"] = std::stod(ReadWholeFile(folder / "data/peak")) / 1024;
    }
}

} // namespace nox::bench
