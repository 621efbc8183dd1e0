#include "app/Game.h"

#include "app/Register.h"
#include "assets/AddrHotUpdate.h"
#include "engine/base/DebugTrace.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/content/Package.h"
#include "engine/content/SceneLoader.h"
#include "engine/device/JavaMachine.h"
#include "engine/device/JniHost.h"
#include "engine/device/Provide.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/Screen.h"
#include "scripting/LuaManager.h"
#include "shell/UiManager.h"

#include <cstdlib>
#include <filesystem>

namespace nox {
namespace {

namespace fs = std::filesystem;

std::string UserDataFolder(const std::string& identifier) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/{}", data, identifier);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, identifier);
    throw Error("HOME is not set, so there is no data folder: give one with --data");
}

/// A source folder has a "game.json" too, and would fail only at its missing catalog.
void RefuseSourceFolder(const std::string& folder) {
    if (!IsFile(folder + PackageLayout::CATALOG) && !IsFolder(folder + PackageLayout::BUNDLES) &&
        IsFolder(folder + PackageLayout::CONTENT))
        throw Error("{0} is a game's source folder, which runs once it is packed: nox pack {0} OUT, and then "
                    "nox run OUT/game",
                    folder);
}

void DescribeApplication(const GameOptions& options, const GameManifest& manifest) {
    const std::string dataFolder =
        options.dataFolder.empty() ? UserDataFolder(manifest.identifier) : options.dataFolder;
    fs::create_directories(dataFolder);

    Application& application = Application::Instance();
    application.identifier = manifest.identifier;
    application.version = manifest.version;
    application.packageFolder = fs::canonical(options.gameFolder);
    application.dataFolder = fs::canonical(dataFolder);
    application.isHeadless = options.isHeadless;
    Screen::Instance() = {options.width, options.height};
    Settings::Instance().Open(application.dataFolder + "/settings.json");
}

} // namespace

Game::Game(const GameOptions& options) {
    try {
        Start(options);
    } catch (const std::exception&) {
        Stop();
        throw;
    }
}

Game::~Game() {
    Application::NotifyQuit();
    Stop();
    // No frame runs from here on, so a thread that waits for room in the mailbox is let go before it is
    // joined.
    Mailbox::Main().Close();
}

void Game::Start(const GameOptions& options) {
    DebugTrace::StartIfAsked();
    RefuseSourceFolder(options.gameFolder);
    const GameManifest manifest = GameManifest::Read(options.gameFolder);
    DescribeApplication(options, manifest);
    if (!options.isHeadless) {
        Window::Instance();
        Renderer::Instance();
    }
    RegisterEverything();
    if (options.javaClassPath)
        Provide<JavaHost, JniHost>(StartJavaMachine(*options.javaClassPath));
    if (options.prepare)
        options.prepare();

    if (manifest.scriptMemoryLimit)
        LuaManager::Instance().memoryLimit = *manifest.scriptMemoryLimit;
    AddrHotUpdate::start();
    LuaManager::start();
    SceneLoader::Load(manifest.firstScene);
    UiManager::start();
}

// The scene goes first, while the scripts can still hear of it; then the scripts, while every service is
// still there for their finalizers; and last, with the scope, the services.
void Game::Stop() {
    Scene::Instance().Clear();
    LuaManager::Instance().Stop();
    Scene::Instance().Clear();
}

void Game::Step(double seconds) {
    if (!Application::Instance().isHeadless)
        Window::Instance().PumpEvents();
    FrameLoop::Instance().Step(seconds);
}

bool Game::WantsToQuit() const {
    return Application::Instance().WantsToQuit();
}

} // namespace nox
