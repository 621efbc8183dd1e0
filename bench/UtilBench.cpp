/*
 * Times MD5 and AES called from Lua against the same kind of work in plain OpenSSL, a frame beside
 * a script worker, and the peak memory that dropped screen captures add. The timed bodies go
 * through `Measure`, which counts allocations too, while the capture benchmark runs whole games as
 * separate processes and sets a counter of its own. The targets at the end find their figures by
 * strings such as "FromLua/Md5", so a benchmark and its target have to be renamed together.
 */
#include "engine/base/Files.h"
#include "support/PeakMemory.h"
#include "support/Targets.h"
#include "support/TestGame.h"

#include <openssl/evp.h>

namespace nox::bench {
namespace {

// 1 MiB is 65,536 whole AES blocks, so padding adds one more full block of 16 bytes.
constexpr int SIZE = 1 << 20;

void FromLua(benchmark::State& state, const std::string& call) {
    test::TestGame game;
    // Globals, because `call` runs as a chunk of its own and could not see locals of this one.
    game.Run(fmt::format("data, key = ('x'):rep({}), ('k'):rep(16)", SIZE));
    Measure(state, [&] { game.Run(call); });
}

void BareMd5(benchmark::State& state) {
    const std::vector<unsigned char> data(SIZE, 'x');
    unsigned char digest[EVP_MAX_MD_SIZE];
    Measure(state, [&] { EVP_Digest(data.data(), data.size(), digest, nullptr, EVP_md5(), nullptr); });
}

void BareAes(benchmark::State& state) {
    const std::vector<unsigned char> data(SIZE, 'x');
    std::vector<unsigned char> cipher(SIZE + 16);
    // Base64 writes 4 characters for every 3 bytes and a closing zero: 1,048,592 bytes become
    // 1,398,125, well within twice `SIZE`.
    std::vector<unsigned char> text(SIZE * 2);
    Measure(state, [&] {
        const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
        int written = 0;
        int last = 0;
        // The first 16 bytes of `data` serve as both key and initial vector.
        EVP_EncryptInit(context.get(), EVP_aes_128_cbc(), data.data(), data.data());
        EVP_EncryptUpdate(context.get(), cipher.data(), &written, data.data(), SIZE);
        // The padding block goes right behind the `written` bytes, so the two lengths add up to
        // the whole ciphertext.
        EVP_EncryptFinal(context.get(), cipher.data() + written, &last);
        EVP_EncodeBlock(text.data(), cipher.data(), written + last);
    });
}

void FrameWithWorker(benchmark::State& state, const std::string& tick) {
    const test::TempWorkingFolder folder;
    test::WriteFiles(".", {{"worker.lua", "nox = {update = function() " + tick + " end}"}});
    test::TestGame game({{"scenes/Boot.scene", test::SceneWith(R"({"name": "Worker",
        "components": [{"type": "LuaThreadScript", "luaMainName": "worker"}]})")}});
    // Two seconds' worth of frames at 60 a second keep the start of game and worker out of the
    // figure.
    game.Step(120);
    Measure(state, [&] { game.Step(); });
}

/// A capture of the screen in each of the first `captures` frames, dropped at once, beside 30 MiB of live Lua
/// data; then the peak, and the size of a capture.
constexpr const char* CAPTURES_MAIN = R"lua(
require('testing')
local captures = tonumber(io.open(Host.FileUtils.MakeWritablePath('captures')):read('a'))
live = {}
for i = 1, 30 * 1024 do live[i] = string.rep('x', 1000) .. i end
function nox.update()
    if E.Time.frameCount <= captures then E.Renderer.Capture() end
    if E.Time.frameCount < math.max(captures, 60) then return end
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('peak'), tostring(kibibytes('VmHWM')))
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('capture'), tostring(E.Screen.width * E.Screen.height * 4))
    E.Application.Quit()
end)lua";

/// How far 600 dropped captures raise the peak of a run that draws in software, in captures.
void DroppedCaptures(benchmark::State& state) {
    const test::TempFolder folder;
    PackGame(folder, {}, std::string(MEMORY_FIGURES) + CAPTURES_MAIN);
    const auto peakWith = [&](size_t captures) { return PeakWith(folder, "captures", captures, true); };
    for ([[maybe_unused]] auto iteration : state) {
        try {
            // The run without captures holds the same Lua data, so subtracting its peak leaves
            // what the captures add.
            const double idle = peakWith(0);
            // At 1280 by 720 a capture is 3,686,400 bytes, so a peak raised by 7,372,800 gives 2.
            state.counters["captures"] =
                (peakWith(600) - idle) / std::stod(ReadWholeFile(folder / "data/capture"));
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
    }
}

BENCHMARK_CAPTURE(FromLua, Md5, "Host.Utils.GetMd5(data)");
BENCHMARK_CAPTURE(FromLua, Aes, "Host.Utils.AESDecrypt(data, key, key)");
BENCHMARK(BareMd5);
BENCHMARK(BareAes);
// An iteration is two whole runs of the game, too costly to repeat until the minimum time is
// filled.
BENCHMARK(DroppedCaptures)->Iterations(1);
// Real time, since processor time would not show a frame that waits for the worker.
BENCHMARK_CAPTURE(FrameWithWorker, Idle, "")->UseRealTime();
BENCHMARK_CAPTURE(FrameWithWorker, Slow, "os.execute('sleep 0.05')")->UseRealTime();

const Target CAPTURES = Limit("captures' worth of memory that 600 dropped captures add to the peak of a run",
                              "DroppedCaptures", "captures", 3);
const Target MD5 = Ratio("GetMd5 of 1 MiB, to bare OpenSSL", "FromLua/Md5", "BareMd5", 1.5);
const Target AES = Ratio("AESDecrypt of 1 MiB, to bare OpenSSL", "FromLua/Aes", "BareAes", 1.5);
// A frame of 1 ms may grow to 2 ms, far less than waiting out a tick would cost.
const Target WORKER = Ratio("a frame beside a worker of 50 ms ticks, to an idle one", "FrameWithWorker/Slow",
                            "FrameWithWorker/Idle", 2);

} // namespace
} // namespace nox::bench
