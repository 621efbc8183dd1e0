#pragma once

#include "app/Game.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace nox::test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A game's source: the given files, and where they leave one out, a "game.json", a scene "Boot" with the
/// frame pump, and a `main` that only requires the module `testing`. That module defines
///
///     E              Host.Engine
///     record(...)    adds a line of its arguments, joined by blanks, to the trace
///     recorder(name) a function that records the name and its own arguments
///     nox            {emit = record}
Files GameSource(Files files = {});

/// A scene file of the frame pump and the given objects, which are JSON separated by commas.
std::string SceneWith(const std::string& objects);

/// A whole application, packed from `GameSource(files)` and started headless, with the log captured.
class TestGame : public LogCapture {
public:
    explicit TestGame(Files files = {}, const std::optional<GameOptions>& options = {});

    /// Runs a chunk in the main state. An error in it is thrown, and so fails the test.
    void Run(const std::string& chunk);
    /// The values of Lua expressions as `tostring` gives them, joined by blanks.
    std::string Eval(const std::string& expressions);
    double Number(const std::string& expression) { return std::stod(Eval(expression)); }
    /// The error that a chunk raises, without the traceback; empty when it raises none.
    std::string ErrorOf(const std::string& chunk);
    /// What the scripts have recorded since the last call.
    Lines TakeTrace();

    void Step(int frames = 1);
    /// Steps `frames`, and then as many more as the mailbox needs to run what other threads handed over by
    /// then: a frame runs only what its budget has time for, and an emulated or loaded machine has time for
    /// fewer.
    void Settle(int frames = 1);
    /// For what another thread or process does: steps until the condition holds, and throws after a minute.
    void StepUntil(const std::function<bool()>& condition);
    void StepUntil(const std::string& luaCondition);

    /// Ends the application, and starts it again on the same folders.
    void Restart();
    void Stop() { _game.reset(); }

    std::string GameFolder() const { return _folder / "out/game"; }
    std::string DataFolder() const { return _folder / "data"; }

private:
    TempFolder _folder;
    GameOptions _options;
    std::optional<Game> _game;
};

/// The message of what `action` throws; empty when it throws nothing.
std::string MessageOf(const std::function<void()>& action);

/// Keeps this thread at work for that long, as a slow callback does. A headless frame counts only its own
/// thread's work against the time it gives the mailbox's tasks, so a thread that sleeps costs it nothing.
void WorkFor(std::chrono::nanoseconds duration);

} // namespace nox::test
