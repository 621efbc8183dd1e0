/*
 * Starts Lua workers in a test game and checks what they send back: results that reach the main
 * state's trace, and lines in the log. The fixture writes a worker module into a temporary working
 * folder and defines a Lua function that starts a worker on it. Chunks sent to a worker set a
 * result that is itself Lua source, and stepping frames lets the game run it. Globals in the
 * worker and a file in the folder hold a worker in a loop and let it go.
 */
#include "pack/Packer.h"
#include "scripting/WorkerThread.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TestGame.h"

#include <fmt/core.h>

#include <filesystem>
#include <thread>

namespace nox::test {
namespace {

// While "hangs" is set, an update spins until a file named "released" is in the working folder, so
// a test can free it from outside the worker's state. The result is source for the main state:
// report('x') stores record(ObjectPool.curObj.name, "x"), where %q turns the text into a literal.
constexpr const char* WORKER = R"(
require('plain')
nox = {}
function nox.update(dt)
    step = dt
    while hangs and not io.open('released') do end
    if lastWords then Host.Engine.Log.Info(lastWords) end
end
function report(text) LuaJobResult = ('record(ObjectPool.curObj.name, %q)'):format(text) end)";

class LuaWorkerThreadTest : public testing::Test {
protected:
    // The object is inactive while the component is added, so that luaMainName is set before the
    // worker starts. ObjectPool has to exist because the result chunks read curObj from it.
    LuaWorkerThreadTest() {
        WriteFiles(folder.Path(), {{"Assets/GameRes/src/editor/main.lua", WORKER}, {"plain.lua", ""}});
        game.Run(R"(
            ObjectPool = {}
            function start(class, name, module)
                local o = E.SceneObject(name)
                o:SetActive(false)
                local worker = o:AddComponent(class)
                worker.luaMainName = module or 'editor.main'
                o:SetActive(true)
                return worker
            end)");
        game.Step();
    }

    /// For a line from the worker's thread, which needs no frame.
    Lines InfosUntil(const std::string& last) {
        Lines lines;
        // The wanted line must be the newest one when the log is taken, and the wait has no time
        // limit.
        while (lines.empty() || lines.back() != last) {
            std::ranges::move(game.TakeInfos(), std::back_inserter(lines));
            std::this_thread::yield();
        }
        return lines;
    }

    // Declared before the game, so the working folder is in place before the game starts and is
    // removed after the game is gone.
    TempWorkingFolder folder;
    TestGame game;
};

TEST_F(LuaWorkerThreadTest, JobsHaveSeparateStatesWithOnlySafeClasses) {
    // Of the two chunks sent to "a" before a frame, just the second leaves a result. Its
    // expression gets as far as Vector2, and so to 2.0, only if SceneObject and LuaManager are
    // both missing in the worker.
    game.Run(R"(
        a, b = start('LuaJobScript', 'a'), start('LuaJobScript', 'b')
        a:LuaDoString('report("replaced")')
        a:LuaDoString('mine = 1; report(tostring(Host.Engine.SceneObject or Host.LuaManager or Host.Engine.Vector2(1, 2).y))'))");
    game.StepUntil("#trace == 1");
    game.Run("b:LuaDoString('report(tostring(mine))')");
    game.StepUntil("#trace == 2");
    // The worker's update gets the frame time of 1/60 s, which prints as 0.0167.
    game.Run("a:LuaDoString('report(string.format(\"%.4f\", step))')");
    game.StepUntil("#trace == 3");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("a 2.0", "b nil", "a 0.0167"));
    EXPECT_EQ(game.Eval("a.luaMgrId, b.luaMgrId"), "1 2");
}

TEST_F(LuaWorkerThreadTest, QueuedChunksWaitForAResult) {
    game.TakeInfos();
    game.Run("t = start('LuaThreadScript', 't'); t:LuaDoString('report(1)'); t:LuaDoString('report(2)')");
    // 59 frames are just under one second, too early for a first result. Unlike the job above,
    // this kind then delivers both results, in order.
    game.Step(59);
    EXPECT_EQ(game.Eval("#trace"), "0");
    game.StepUntil("#trace == 2");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("t 1", "t 2"));
    EXPECT_THAT(game.TakeInfos(), ElementsAre("[LuaThreadScript] run script mult"));
}

TEST_F(LuaWorkerThreadTest, DestructionRunsOneLastTick) {
    // The module sets lastWords after its require, so an update that runs writes "tick". The exact
    // list below shows one update between the destruction and the stop.
    WriteFiles(folder.Path(), {{"talker.lua", "require('editor.main'); lastWords = 'tick'"}});
    game.Run("t = start('LuaThreadScript', 't', 'talker')");
    game.Step();
    game.TakeInfos();
    game.Run("E.SceneObject.Destroy(t)");
    EXPECT_THAT(InfosUntil("[LuaThreadScript] Thread stop!"),
                ElementsAre("tick", "[LuaThreadScript] Thread stop!"));
}

TEST_F(LuaWorkerThreadTest, AHungWorkerIsReportedAndHoldsUpNeitherFramesNorTheExit) {
    game.Run("t = start('LuaThreadScript', 't'); t:LuaDoString('hangs = true')");
    game.TakeInfos();
    // 42 seconds of a held update give two reports, not one for each frame.
    game.Step(60 * 42);
    const std::string watchdog = "[LuaThreadScript] thread loop idle too long, maybe locked!!";
    EXPECT_THAT(game.TakeInfos(), ElementsAre(watchdog, watchdog));
    game.Stop();
    // The game has already stopped while the worker still spins. Waiting for its last line keeps
    // the folder, and the file in it, until the thread has seen it.
    WriteFiles(folder.Path(), {{"released", ""}});
    InfosUntil("[LuaThreadScript] Thread stop!");
}

// Each start once made a thread, until the system refused one with a bare "Resource temporarily unavailable".
TEST_F(LuaWorkerThreadTest, AStartPastTheLimitIsAnErrorThatNamesTheWorker) {
    game.Run(fmt::format("workers = {{}} for i = 1, {} do workers[i] = start('LuaJobScript', 'w' .. i) end",
                         WorkerThread::MAX_RUNNING));
    game.Run("extra = start('LuaJobScript', 'extra')");
    EXPECT_THAT(
        game.TakeErrors(),
        ElementsAre(fmt::format("LuaJobScript on extra: its thread cannot start: {} worker threads are "
                                "running, the most there may be",
                                WorkerThread::MAX_RUNNING)));
    game.Step(3);

    // The thread of a destroyed worker ends by itself, and then leaves room for another.
    game.Run("E.SceneObject.Destroy(workers[1])");
    // The old thread ends in its own time, so each round tries a new start and reads the errors of
    // that try alone. Without the written counts, a repeated refusal would leave no error and pass
    // for a success.
    game.StepUntil([&] {
        game.Run("again = start('LuaJobScript', 'again')");
        // A failure like the last is counted rather than written.
        Log::WriteRepeatCounts(true);
        return game.TakeErrors().empty();
    });
}

// The system's refusal once reached the log as a bare "Resource temporarily unavailable".
TEST(LuaWorkerStartTest, AThreadThatTheSystemRefusesIsAnErrorThatNamesTheWorker) {
    const TempFolder folder;
    // The script creates the file just before the worker starts and removes it right after, so
    // that other threads of the process are not refused. Its path is the one that
    // NOX_REFUSE_THREADS names below, under the folder given as --data.
    WriteFiles(folder / "source", GameSource({{"content/src/main.lua", R"lua(
        require('testing')
        local refusing = Host.FileUtils.MakeWritablePath('refusing')
        function nox.update()
            Host.FileUtils.CreateFile(refusing, '')
            local editor = E.SceneObject('editor')
            editor:SetActive(false)
            editor:AddComponent('LuaJobScript')
            editor:SetActive(true)
            os.remove(refusing)
            E.Application.Quit()
        end)lua"}}));
    Pack(folder / "source", folder / "out");
    // A preloaded library takes effect only when a process starts, hence the child process.
    // AddressSanitizer would otherwise stop at a library loaded ahead of its runtime, so that
    // check is turned off.
    Process run({"env", "LD_PRELOAD=" + KillSwitchPath(), "ASAN_OPTIONS=verify_asan_link_order=0",
                 "NOX_REFUSE_THREADS=" + folder / "data/refusing", ExecutablePath(), "run",
                 folder / "out/game", "--headless", "--data", folder / "data"});
    EXPECT_EQ(run.Wait(), 0) << run.Output();
    EXPECT_THAT(run.Output(), HasSubstr("[error] LuaJobScript on editor: its thread cannot start: the system "
                                        "refuses another thread: Resource temporarily unavailable\n"));
}

TEST_F(LuaWorkerThreadTest, AMissingModuleOrAnEarlyDestructionHarmsNothing) {
    game.Run(
        "start('LuaThreadScript', 't', 'none'); E.SceneObject.Destroy(start('LuaThreadScript', 'early'))");
    // Two seconds, long enough for a first update of the worker that was destroyed in the chunk
    // that started it.
    game.Step(120);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("module 'none' not found")));
}

TEST_F(LuaWorkerThreadTest, DestructionInTheMiddleOfATickHarmsNothing) {
    for (const std::string kind : {"LuaJobScript", "LuaThreadScript"}) {
        game.Run("w = start('" + kind + "', 'w'); w:LuaDoString('hangs = true')");
        // Past the worker's first second, its tick is held in the loop.
        game.Step(90);
        game.Run("E.SceneObject.Destroy(w)");
        game.Step(3);
        WriteFiles(folder.Path(), {{"released", ""}});
        if (kind == "LuaThreadScript")
            InfosUntil("[LuaThreadScript] Thread stop!");
        game.Step(60);
        // With the file left in place, the next kind of worker would not be held in its loop.
        std::filesystem::remove(folder.Path() + "/released");
        EXPECT_THAT(game.TakeErrors(), IsEmpty()) << kind;
    }
}

} // namespace
} // namespace nox::test
