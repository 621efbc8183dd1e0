#include "app/Commands.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int EXIT_BAD_USAGE = 2;
constexpr int MAX_SCREEN_SIDE = 8192;

void ReadSize(const std::string& text, nox::GameOptions& options) {
    int length = 0;
    const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%n", &options.width, &options.height, &length) == 2;
    if (!isRead || static_cast<size_t>(length) != text.size() ||
        std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > MAX_SCREEN_SIDE)
        throw CLI::ValidationError("--size", "expected a size such as 540x960");
}

void AddRun(CLI::App& app) {
    const auto options = std::make_shared<nox::RunOptions>();
    CLI::App* run = app.add_subcommand("run", "Run a packed game");
    run->add_option("GAME", options->game.gameFolder, "The game folder that pack wrote")->required();
    run->add_option("--data", options->game.dataFolder,
                    "The persistent data folder (default: ~/.local/share/IDENTIFIER)")
        ->type_name("DIR");
    run->add_flag("--headless", options->game.isHeadless, "No window and no sound; frames run back to back");
    run->add_option("--frames", options->frames, "Quit after N frames")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    const auto readSize = [options](const std::string& text) { ReadSize(text, options->game); };
    run->add_option_function<std::string>("--size", readSize, "The screen in pixels (default: 540x960)")
        ->type_name("WxH");
    run->add_option("--java", options->game.javaClassPath, "Start Java, with the host's classes from here")
        ->type_name("CLASSPATH");
    run->add_option("--screenshot", options->screenshot, "Save the last frame as a PNG file")
        ->type_name("FILE");
    run->callback([options] { nox::RunCommand(*options); });
}

void AddPack(CLI::App& app) {
    CLI::App* pack = app.add_subcommand("pack", "Turn a source folder into OUT/game and OUT/server");
    const CLI::Option* source = pack->add_option("SOURCE", "The game's source folder")->required();
    const CLI::Option* out = pack->add_option("OUT", "Where the two folders go")->required();
    pack->callback([=] { nox::PackCommand(source->as<std::string>(), out->as<std::string>()); });
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // glibc raises the size from which it maps a block for itself to that of the largest block freed so far,
    // and from then on keeps freed pictures, sounds and bundles in its heap, where a later small block can
    // pin them. Pinned at its first value, every large block goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    CLI::App app("Runs and packs games written in Lua.", "nox");
    try {
        app.set_version_flag("--version", NOX_VERSION);
        app.require_subcommand(1);
        AddRun(app);
        AddPack(app);
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        nox::Log::Error(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
