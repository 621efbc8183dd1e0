#include "support/Targets.h"
#include "support/TestGame.h"

#include <openssl/evp.h>

namespace nox::bench {
namespace {

constexpr int SIZE = 1 << 20;

void FromLua(benchmark::State& state, const std::string& call) {
    test::TestGame game;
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
    std::vector<unsigned char> text(SIZE * 2);
    Measure(state, [&] {
        const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
        int written = 0;
        int last = 0;
        EVP_EncryptInit(context.get(), EVP_aes_128_cbc(), data.data(), data.data());
        EVP_EncryptUpdate(context.get(), cipher.data(), &written, data.data(), SIZE);
        EVP_EncryptFinal(context.get(), cipher.data() + written, &last);
        EVP_EncodeBlock(text.data(), cipher.data(), written + last);
    });
}

void FrameWithWorker(benchmark::State& state, const std::string& tick) {
    const test::TempWorkingFolder folder;
    test::WriteFiles(".", {{"worker.lua", "nox = {update = function() " + tick + " end}"}});
    test::TestGame game({{"scenes/Boot.scene", test::SceneWith(R"({"name": "Worker",
        "components": [{"type": "LuaThreadScript", "luaMainName": "worker"}]})")}});
    game.Step(120);
    Measure(state, [&] { game.Step(); });
}

BENCHMARK_CAPTURE(FromLua, Md5, "Host.Utils.GetMd5(data)");
BENCHMARK_CAPTURE(FromLua, Aes, "Host.Utils.AESDecrypt(data, key, key)");
BENCHMARK(BareMd5);
BENCHMARK(BareAes);
BENCHMARK_CAPTURE(FrameWithWorker, Idle, "")->UseRealTime();
BENCHMARK_CAPTURE(FrameWithWorker, Slow, "os.execute('sleep 0.05')")->UseRealTime();

const Target MD5 = Ratio("GetMd5 of 1 MiB, to bare OpenSSL", "FromLua/Md5", "BareMd5", 1.5);
const Target AES = Ratio("AESDecrypt of 1 MiB, to bare OpenSSL", "FromLua/Aes", "BareAes", 1.5);
const Target WORKER = Ratio("a frame beside a worker of 50 ms ticks, to an idle one", "FrameWithWorker/Slow",
                            "FrameWithWorker/Idle", 2);

} // namespace
} // namespace nox::bench
