// What one frame from the game server costs the real executable, from its arrival to the scripts' function.

#include "engine/base/Files.h"
#include "support/Frames.h"
#include "support/GameServer.h"
#include "support/PeakMemory.h"
#include "support/Targets.h"

#include <fmt/core.h>

namespace nox::bench {
namespace {

// The peak is set back to the present once the connection is open, so that only the frame counts. A run that
// hears nothing gives up after a minute.
constexpr const char* MAIN = R"lua(
require('testing')
local ws, steady, started = Host.WebSocketManager.Instance, 0, os.time()
local function kibibytes(field)
    return tonumber(io.open('/proc/self/status'):read('a'):match(field .. ':%s*(%d+)'))
end
function nox.update()
    if os.time() - started > 60 then E.Application.Quit() end
end
ws:SetConnectCb(function()
    collectgarbage('collect')
    local peak = io.open('/proc/self/clear_refs', 'w')
    peak:write('5')
    peak:close()
    steady = kibibytes('VmRSS')
    ws:SendTars('S', 'file', FRAME)
end)
ws:SetRecvCb(function()
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('grown'), tostring(kibibytes('VmHWM') - steady))
    E.Application.Quit()
end)
ws:ConnectedToServer(URL))lua";

/// The counter "frames": how much the peak rose, in sizes of the frame.
void FrameMemory(benchmark::State& state, bool isContext) {
    const test::TempFolder folder;
    const std::string frame = isContext ? test::PushFrame("{}", test::ManySmallEntries(600'000))
                                        : test::PushFrame(std::string(4 << 20, 'x'));
    WriteWholeFile(folder / "frame", frame);
    const test::GameServer server("tests/net/obedient_server.py", {});
    PackGame(folder, {}, fmt::format("URL, FRAME = '{}', '{}'\n{}", server.Url(), folder / "frame", MAIN));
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
