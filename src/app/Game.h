#pragma once

#include "engine/base/Services.h"

#include <functional>
#include <optional>
#include <string>

namespace nox {

struct GameOptions {
    /// The "game" folder that `Pack` wrote.
    std::string gameFolder;
    /// Empty means the user's data folder for the game's identifier.
    std::string dataFolder;
    bool isHeadless = false;
    int width = 540;
    int height = 960;
    /// Where the host's Java classes are. Without it no Java is loaded, and stand-ins answer.
    std::optional<std::string> javaClassPath;
    /// Runs before the start hooks: the place to add classes or to put in services of one's own.
    std::function<void()> prepare;
};

/// A running application, from its start hooks to its quit. There is one at a time, and it leaves nothing
/// behind.
class Game {
public:
    /// The length of a frame when there is no display to keep time by.
    static constexpr double HEADLESS_FRAME_TIME = 1.0 / 60;

    /// Runs the start hooks and loads the first scene. Throws when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    /// Runs one frame, `seconds` of real time after the last.
    void Step(double seconds = HEADLESS_FRAME_TIME);
    bool WantsToQuit() const;

private:
    static void Start(const GameOptions& options);
    static void Stop();

    ServiceScope _services;
};

} // namespace nox
