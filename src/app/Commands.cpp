/*
 * Runs a game frame by frame until it ends, or packs a source folder with every class registered
 * for the check.
 */
#include "app/Commands.h"

#include "app/QuitWatch.h"
#include "app/Register.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "pack/PackCheck.h"
#include "pack/Packer.h"

#include <chrono>

namespace nox {

void RunCommand(const RunOptions& options) {
    QuitWatch quitWatch;
    Game game(options.game);
    auto last = std::chrono::steady_clock::now();
    // An empty `frames` is unequal to every number, so the loop has no frame limit; 0 runs no
    // frame at all.
    for (int64_t frame = 0; frame != options.frames && !game.WantsToQuit() && !quitWatch.IsAsked(); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(last, now);
        game.Step(options.game.isHeadless ? Game::HEADLESS_FRAME_TIME : passed.count());
    }
    // Still inside the game's lifetime, which the renderer is needed for.
    if (!options.screenshot.empty())
        WriteWholeFile(options.screenshot, Renderer::Instance().Capture()->ReadPixels().EncodePng());
}

void PackCommand(const std::string& source, const std::string& out) {
    const ServiceScope services;
    RegisterEverything();
    Pack(source, out, CheckPackedGame);
}

} // namespace nox
