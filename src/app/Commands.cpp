#include "app/Commands.h"

#include "app/Register.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "pack/PackCheck.h"
#include "pack/Packer.h"

#include <atomic>
#include <chrono>
#include <csignal>

namespace nox {
namespace {

std::atomic<bool> isInterrupted = false;

/// The first interrupt quits in order. A second one finds the default handler, for a script that hangs.
void QuitOnInterrupt() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            isInterrupted = true;
            std::signal(received, SIG_DFL);
        });
    }
}

} // namespace

void RunCommand(const RunOptions& options) {
    QuitOnInterrupt();
    Game game(options.game);
    auto last = std::chrono::steady_clock::now();
    for (int64_t frame = 0; frame != options.frames && !game.WantsToQuit() && !isInterrupted; ++frame) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(last, now);
        game.Step(options.game.isHeadless ? Game::HEADLESS_FRAME_TIME : passed.count());
    }
    if (!options.screenshot.empty())
        WriteWholeFile(options.screenshot, Renderer::Instance().Capture().EncodePng());
}

void PackCommand(const std::string& source, const std::string& out) {
    const ServiceScope services;
    RegisterEverything();
    Pack(source, out, CheckPackedGame);
}

} // namespace nox
