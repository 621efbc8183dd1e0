// What frames from the game server cost the real executable, from their arrival to the scripts' function.

#include "engine/base/Files.h"
#include "support/Frames.h"
#include "support/GameServer.h"
#include "support/PeakMemory.h"
#include "support/Targets.h"

#include <fmt/core.h>

#include <sstream>

namespace nox::bench {
namespace {

// What the games measure with, after `MEMORY_FIGURES`; a game may set `onFrame`, which each frame calls. They
// start measuring once the connection is open, so that only what comes after counts. A run that hears nothing
// gives up after a minute.
constexpr const char* MEASURING = R"lua(
require('testing')
local started = os.time()
frames = 0
function startMeasuring()
    frames = 0
    return steadyKibibytes()
end
function nox.update()
    frames = frames + 1
    if onFrame then onFrame() end
    if os.time() - started > 60 then E.Application.Quit() end
end
)lua";

constexpr const char* MAIN = R"lua(
local ws, steady = Host.WebSocketManager.Instance, 0
ws:SetConnectCb(function()
    steady = startMeasuring()
    ws:SendTars('S', 'file', FRAME)
end)
ws:SetRecvCb(function()
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('grown'), tostring(kibibytes('VmHWM') - steady))
    E.Application.Quit()
end)
ws:ConnectedToServer(URL))lua";

// The server sends its pushes as fast as it can, and the scripts take 5 ms over each, as a busy game might,
// so that the server is the faster. They count the pushes, and the frames meanwhile.
constexpr const char* FLOOD = R"lua(
local ws, steady, pushes = Host.WebSocketManager.Instance, 0, 0
ws:SetConnectCb(function()
    steady = startMeasuring()
    ws:SendTars('S', 'flood', COUNT .. ' ' .. SIZE)
end)
ws:SetRecvCb(function()
    local begun = os.clock()
    repeat until os.clock() - begun > 0.005
    pushes = pushes + 1
    if pushes < COUNT then return end
    local grown = (kibibytes('VmHWM') - steady) / 1024
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('grown'), grown .. ' ' .. frames)
    E.Application.Quit()
end)
ws:ConnectedToServer(URL))lua";

/// Runs the game, which writes to "grown" the MiB by which its peak rose and one more figure, and gives them
/// as the counters "MiB" and `other`.
void ReadGrowth(benchmark::State& state, const test::TempFolder& folder, const char* unfinished,
                const char* other) {
    for ([[maybe_unused]] auto iteration : state) {
        if (const auto failure = RunGame(folder))
            return state.SkipWithError(failure->c_str());
        const std::string grown = folder / "data/grown";
        if (!IsFile(grown))
            return state.SkipWithError(unfinished);
        double mebibytes = 0, figure = 0;
        std::istringstream(ReadWholeFile(grown)) >> mebibytes >> figure;
        state.counters["MiB"] = mebibytes;
        state.counters[other] = figure;
    }
}

/// The counters "MiB", how much the peak rose while 512 MiB of pushes came faster than the game took them,
/// and "gameFrames", how many frames ran meanwhile.
void FloodMemory(benchmark::State& state) {
    const test::TempFolder folder;
    const test::GameServer server("tests/net/obedient_server.py", {});
    PackGame(folder, {},
             fmt::format("URL, COUNT, SIZE = '{}', 512, {}\n{}{}{}", server.Url(), 1 << 20, MEMORY_FIGURES,
                         MEASURING, FLOOD));
    ReadGrowth(state, folder, "the flood never reached the scripts whole", "gameFrames");
}

BENCHMARK(FloodMemory)->Iterations(1);

const Target FLOOD_MEMORY =
    Limit("memory that 512 pushes of 1 MiB, sent faster than the game takes them, add, in MiB", "FloodMemory",
          "MiB", 64);

// The server stops reading, and the scripts go on sending 1 MiB each frame for 400 frames, as the game did
// that took the process to 480 MiB; the sends that the client refuses are counted.
constexpr const char* DEAF = R"lua(
local ws, steady, sends, refused = Host.WebSocketManager.Instance, 0, 0, 0
local message = ('x'):rep(1 << 20)
ws:SetConnectCb(function()
    steady = startMeasuring()
    ws:SendTars('S', 'deafen', '')
    function onFrame()
        if sends == COUNT then
            local grown = (kibibytes('VmHWM') - steady) / 1024
            Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('grown'), grown .. ' ' .. refused)
            E.Application.Quit()
            return
        end
        sends = sends + 1
        if not pcall(ws.SendTars, ws, 'S', 'ignore', message) then refused = refused + 1 end
    end
end)
ws:ConnectedToServer(URL))lua";

/// The counters "MiB", how much the peak rose while the scripts sent 400 MiB to a server that reads nothing,
/// and "refused", how many of the 400 sends the client refused.
void DeafServerMemory(benchmark::State& state) {
    const test::TempFolder folder;
    const test::GameServer server("tests/net/obedient_server.py", {});
    PackGame(folder, {},
             fmt::format("URL, COUNT = '{}', 400\n{}{}{}", server.Url(), MEMORY_FIGURES, MEASURING, DEAF));
    ReadGrowth(state, folder, "the scripts never finished sending", "refused");
}

BENCHMARK(DeafServerMemory)->Iterations(1);

const Target DEAF_MEMORY = Limit("memory that 400 sends of 1 MiB to a server that reads nothing add, in MiB",
                                 "DeafServerMemory", "MiB", 64);

/// The counter "frames": how much the peak rose, in sizes of the frame.
void FrameMemory(benchmark::State& state, bool isContext) {
    const test::TempFolder folder;
    const std::string frame = isContext ? test::PushFrame("{}", test::ManySmallEntries(600'000))
                                        : test::PushFrame(std::string(4 << 20, 'x'));
    WriteWholeFile(folder / "frame", frame);
    const test::GameServer server("tests/net/obedient_server.py", {});
    PackGame(folder, {},
             fmt::format("URL, FRAME = '{}', '{}'\n{}{}{}", server.Url(), folder / "frame", MEMORY_FIGURES,
                         MEASURING, MAIN));
    for ([[maybe_unused]] auto iteration : state) {
        if (const auto failure = RunGame(folder))
            return state.SkipWithError(failure->c_str());
        const std::string grown = folder / "data/grown";
        if (!IsFile(grown))
            return state.SkipWithError("the frame never reached the scripts");
        state.counters["frames"] = std::stod(ReadWholeFile(grown)) * 1024 / static_cast<double>(frame.size());
    }
}

BENCHMARK_CAPTURE(FrameMemory, Context, true)->Iterations(1);
BENCHMARK_CAPTURE(FrameMemory, Payload, false)->Iterations(1);

const Target CONTEXT = Limit("memory for a 4 MiB frame of 600,000 context entries, in frame sizes",
                             "FrameMemory/Context", "frames", 4);
const Target PAYLOAD =
    Limit("memory for a frame of a 4 MiB payload, in frame sizes", "FrameMemory/Payload", "frames", 4);

} // namespace
} // namespace nox::bench
