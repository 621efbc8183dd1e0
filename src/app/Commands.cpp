#include "app/Commands.h"

#include "app/Register.h"
#include "pack/PackCheck.h"
#include "pack/Packer.h"

#include <atomic>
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
    for (int64_t frame = 0; frame != options.frames && !game.WantsToQuit() && !isInterrupted; ++frame)
        game.Step();
}

void PackCommand(const std::string& source, const std::string& out) {
    const ServiceScope services;
    RegisterEverything();
    Pack(source, out, CheckPackedGame);
}

} // namespace nox
