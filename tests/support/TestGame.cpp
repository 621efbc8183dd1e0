/*
 * Packs a game from files in memory, runs it headless in this process, and drives it with Lua
 * chunks and single frames. The constructor writes the source, packs it and starts the game; after
 * that, a test advances it through the stepping methods. Values come back through the Lua globals
 * `evaluated` and `trace`, and errors as exceptions. The game is the last member and LogCapture
 * the base, so the game ends while its folders and the log capture still exist.
 */
#include "support/TestGame.h"

#include "engine/scene/Mailbox.h"
#include "pack/Packer.h"
#include "scripting/LuaManager.h"

#include <time.h>

#include <chrono>
#include <thread>

namespace nox::test {
namespace {

// `parts.n` counts nils too, so show(1, nil) gives "1 nil".
constexpr const char* TESTING_MODULE = R"(
E = Host.Engine
trace = {}
function show(...)
    local parts = table.pack(...)
    for i = 1, parts.n do parts[i] = tostring(parts[i]) end
    return table.concat(parts, " ")
end
function record(...) trace[#trace + 1] = show(...) end
function recorder(name) return function(...) record(name, ...) end end
nox = {emit = record}
)";

LuaTable Globals() {
    return LuaManager::luaEnv()->Globals();
}

} // namespace

Files GameSource(Files files) {
    files.merge(Files{
        {"game.json", R"({"identifier": "com.example.test", "version": "1.0.0", "firstScene": "Boot"})"},
        {"scenes/Boot.scene", SceneWith("")},
        {"content/src/main.lua", "require('testing')"},
        {"content/src/testing.lua", TESTING_MODULE},
    });
    return files;
}

std::string SceneWith(const std::string& objects) {
    return R"({"objects": [{"name": "Pump", "components": [{"type": "ScheduleManager"}]})" +
           (objects.empty() ? "" : ',' + objects) + "]}";
}

TestGame::TestGame(Files files, const std::optional<GameOptions>& options)
    : _options(options.value_or(GameOptions())) {
    WriteFiles(_folder / "source", GameSource(std::move(files)));
    Pack(_folder / "source", _folder / "out");
    _options.gameFolder = GameFolder();
    _options.dataFolder = DataFolder();
    _options.isHeadless = true;
    Restart();
}

void TestGame::Restart() {
    // emplace ends the old game before it builds the new one, so the two never use the data folder
    // at once.
    _game.emplace(_options);
}

void TestGame::Run(const std::string& chunk) {
    LuaManager::luaEnv()->DoString(chunk, "=test");
}

std::string TestGame::Eval(const std::string& expressions) {
    Run("evaluated = show(" + expressions + ")");
    return Globals().Get<std::string>("evaluated");
}

std::string TestGame::ErrorOf(const std::string& chunk) {
    const std::string message = MessageOf([&] { Run(chunk); });
    return message.substr(0, message.find("\nstack traceback:"));
}

Lines TestGame::TakeTrace() {
    Lines lines = Globals().Get<Lines>("trace");
    // `record` looks up the global `trace` on each call, so a new table is enough to start over.
    Run("trace = {}");
    return lines;
}

void TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _game->Step();
}

void TestGame::Settle(int frames) {
    Step(frames);
    StepUntil([] { return Mailbox::Main().Waiting() == 0; });
}

void TestGame::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Checked before the first step, so a condition that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("the awaited condition never held");
        Step();
        std::this_thread::yield();
    }
}

void TestGame::StepUntil(const std::string& luaCondition) {
    // `not not` makes a boolean of any value: 0 counts as true, as is usual in Lua, and nil as
    // false.
    StepUntil([&] { return Eval("not not (" + luaCondition + ")") == "true"; });
}

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

void WorkFor(std::chrono::nanoseconds duration) {
    const auto now = [] {
        timespec time{};
        // This clock counts the thread's own CPU time, so the loop can take longer than `duration`
        // by the wall clock when the thread is preempted.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    for (const auto end = now() + duration; now() < end;) {
    }
}

} // namespace nox::test
