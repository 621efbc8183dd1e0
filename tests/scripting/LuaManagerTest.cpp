/*
 * Exercises LuaManager inside a running TestGame: chunks sent to scripts, error handling, the
 * module search, restarts, the memory limit and the release of dropped functions. The scripts
 * report through record, whose lines are read with TakeTrace, while log entries are taken by
 * level. Taking also empties a list, so each expectation covers what happened since the last one.
 * The main script counts its runs and installs the error handler that many of the cases watch.
 */
#include "scripting/LuaManager.h"

#include "assets/ResManager.h"
#include "engine/lua/Chunk.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

constexpr const char* MAIN = R"(
require('testing')
lua = Host.LuaManager.Instance
runs = (runs or 0) + 1
function __G__TRACKBACK__(text) handled = text; record('handler') end)";

class LuaManagerTest : public testing::Test {
protected:
    // login.lua starts with a byte order mark, which the loader has to skip. extra.lua lies
    // outside the default search path and fails when it runs.
    TestGame game{{{"content/src/main.lua", MAIN},
                   {"content/src/ui/login.lua", "\xEF\xBB\xBFreturn 'login'"},
                   {"content/lua/extra.lua", "error('broken')"},
                   {"content/src/HotFixManager.lua",
                    "HotFixManager = {starHotfix = function(self) record(self == HotFixManager) end}"},
                   {"content/data.txt", "data"}},
                  Probe::Options()};
    LuaManager& lua = LuaManager::Instance();
};

TEST_F(LuaManagerTest, AnyTextCrossesAChunkUnchanged) {
    // The text holds what could end a Lua string early. The digit after the control byte matters
    // too: written as \1 and followed by 1, it would be read back as \11. The literal is split for
    // the same reason, as a C++ hex escape would also take in the digit.
    std::string text = "]] ') os.exit() --\x01"
                       "1 你好";
    for (int byte = 0; byte < 256; ++byte)
        text += static_cast<char>(byte);
    lua.Emit("evt_text", ChunkText(text));
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_text " + text));

    // The handler gets the text exactly, from the channel and from a frame; the log shows control bytes
    // escaped.
    std::string logged = "]] ') os.exit() --\\x011 你好\\0";
    for (int byte = 1; byte < 256; ++byte) {
        // Tab, line break and bytes from the space up are shown as they are, except 7F. Bytes
        // above 7F pass too, even though this run of them is no valid UTF-8.
        const bool isShown = byte == '\t' || byte == '\n' || (byte >= ' ' && byte != 0x7F);
        logged += isShown ? std::string(1, static_cast<char>(byte)) : fmt::format("\\x{:02X}", byte);
    }
    game.Run("message = " + ChunkText(text));
    // Level 0 keeps Lua from putting a position in front of the message, so both texts can be
    // compared from their first byte.
    for (const std::string chunk :
         {"lua:DoString('error(message, 0)')", "function nox.update() error(message, 0) end"}) {
        game.Run(chunk);
        game.Step();
        const Lines errors = game.TakeErrors();
        ASSERT_THAT(errors, ElementsAre(testing::StartsWith(logged + "\nstack traceback:")));
        // The handler's text is the raw message plus a traceback, and that tail must be as long as
        // the one in the log.
        EXPECT_EQ(game.Eval("handled:sub(1, #message) == message, #handled - #message"),
                  "true " + std::to_string(errors[0].size() - logged.size()));
        // Otherwise the frame function would fail again at the next step.
        game.Run("nox.update = nil");
    }
    EXPECT_THAT(game.TakeTrace(), ElementsAre("handler", "handler"));
}

TEST_F(LuaManagerTest, EventChunksStandAsScriptsExpectThemAndCarryTheirValues) {
    game.Run(R"(function nox.emit(name, data)
        if type(data) == 'table' then record(name, data.name, data.key, data.val) else record(name, data) end
    end)");
    // Each chunk is compared as text and then run, since both its spelling and its effect are
    // relied on. The float 0.9 must appear as 0.9 and not with the digits of its nearest double,
    // and a quote in a key must be escaped.
    const struct {
        std::string chunk;
        const char* text;
        const char* trace;
    } cases[] = {
        {LuaManager::EventChunk("evt_onApplicationQuit"), "nox.emit('evt_onApplicationQuit')",
         "evt_onApplicationQuit nil"},
        {LuaManager::EventChunk("evt_onApplicationPause", ChunkBool(true)),
         "nox.emit('evt_onApplicationPause',true)", "evt_onApplicationPause true"},
        {LuaManager::EventChunk("evt_RewardedVideoOpened", ChunkText("it's")),
         R"(nox.emit('evt_RewardedVideoOpened','it\'s'))", "evt_RewardedVideoOpened it's"},
        {ResManager::SceneProgressChunk(0.9f, "Lobby"),
         "nox.emit('evt_load_percent', {val=0.9, name='scene', key='Lobby'})",
         "evt_load_percent scene Lobby 0.9"},
        {ResManager::SceneProgressChunk(1, "it's"),
         R"(nox.emit('evt_load_percent', {val=1, name='scene', key='it\'s'}))",
         "evt_load_percent scene it's 1"},
    };
    for (const auto& [chunk, text, trace] : cases) {
        EXPECT_EQ(chunk, text);
        lua.DoString(chunk);
        EXPECT_THAT(game.TakeTrace(), ElementsAre(trace)) << text;
    }
}

TEST_F(LuaManagerTest, TheChannelContainsErrorsButNotThoseOfTheHandler) {
    lua.DoString("not lua");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("handler"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("\"chunk\"")));

    // The third argument replaces the globals of the chunk, so x lands in env and the real x stays
    // nil. Since env starts out empty, the chunk can call error only because it is put there. The
    // table that is raised gets logged, but the handler does not run.
    game.Run("env = {error = error}; lua:DoString('x = 1; error({})', 'mine', env)");
    EXPECT_EQ(game.Eval("env.x, x, #trace"), "1 nil 0");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("table: ")));

    // A failure of the handler itself is not swallowed: it reaches the C++ caller.
    game.Run("function __G__TRACKBACK__() error('worse') end");
    EXPECT_THAT(MessageOf([&] { lua.DoString("error('bad')"); }), HasSubstr("worse"));
}

TEST_F(LuaManagerTest, NothingRunsBeforeTheStart) {
    lua.Stop();
    lua.DoString("error('ran')");
    lua.InvokeLuaFunc("onStart", 0, nullptr);
    // The two calls leave a single warning between them and run no script.
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("ObjectPool 过早的调用未初始化Lua环境"));
}

TEST_F(LuaManagerTest, ARepeatedFrameErrorIsHandledOnceAndLoggedAlways) {
    game.Run("message = 'first'; function nox.update() error(message) end; nox.fixedUpdate = nox.update");
    game.Step(3);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("handler"));
    // Three frames make three calls of update and two of fixedUpdate, so five entries. Both raise
    // the same text, and the handler hears a repeated text once; a new text calls it again.
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(5));
    game.Run("message = 'second'");
    game.Step();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("handler"));
    game.TakeErrors();
}

// An error text of 50 MiB was an entry of 50 MiB each frame, and one of 10 MiB wrote 619 MB in 60 frames.
TEST_F(LuaManagerTest, AFrameErrorOfAnySizeIsABoundedEntryEachFrame) {
    game.Run("big = ('x'):rep(50 << 20); function nox.update() error(big, 0) end");
    game.Step(3);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("handler"));
    // The handler still gets the error whole; the bound applies to the log alone.
    EXPECT_EQ(game.Eval("#handled >= #big"), "true");
    const Lines errors = game.TakeErrors();
    ASSERT_THAT(errors, testing::SizeIs(3));
    for (const std::string& error : errors) {
        // 50 << 20 is 52428800, and the traceback adds a little to that, so only the leading
        // digits of the size in the note are compared.
        EXPECT_TRUE(error.starts_with(std::string(Log::MOST_ENTRY_BYTES, 'x') + "… (5242")) << error.size();
        EXPECT_LT(error.size(), Log::MOST_ENTRY_BYTES + 32);
    }
}

// `print` went to standard output raw, where no log sink heard it and control bytes reached the terminal.
TEST_F(LuaManagerTest, PrintWritesAnEntryOfInformationEscapedAsAnyOther) {
    // Drops what was logged while the game started.
    game.TakeInfos();
    game.Run(R"(print('a', 1, nil, true, '\27[31mred\0'); print())");
    EXPECT_THAT(game.TakeInfos(), ElementsAre("a\t1\tnil\ttrue\t\\x1B[31mred\\0", ""));
}

TEST_F(LuaManagerTest, ModulesAreFoundBySearchPath) {
    // require also returns where the module was found, which shows that the dot became a slash.
    EXPECT_EQ(game.Eval("require('ui.login')"), "login src/ui/login.lua");
    EXPECT_THAT(game.ErrorOf("lua:DoFile('extra')"), HasSubstr("module 'extra' not found"));
    EXPECT_THAT(game.ErrorOf("lua:AddSearchPath('lua'); lua:DoFile('extra')"),
                HasSubstr("lua/extra.lua:1: broken"));
    // A missing file gives an empty string, not an error.
    EXPECT_EQ(game.Eval("lua:LoadFileData('data.txt'), #lua:LoadFileData('none')"), "data 0");
    game.Run("lua:InitHotFixLua()");
    // True means that starHotfix was called as a method, with HotFixManager itself as self.
    EXPECT_THAT(game.TakeTrace(), ElementsAre("true"));
}

TEST_F(LuaManagerTest, ARestartDropsTheCachesAndRunsMainOnlyIfUnloaded) {
    game.Run("nox.update = recorder('old')");
    lua.Update(0.5);
    // Replaces the whole nox table. The next Update still calls the old function because
    // LuaManager keeps the one it looked up, and InitLuaEnv makes it look again.
    game.Run("nox = {update = recorder('new')}");
    lua.Update(0.5);
    lua.InitLuaEnv();
    lua.Update(0.25);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("old 0.5", "old 0.5", "new 0.25"));
    // InitLuaEnv keeps the Lua state, and main is still in package.loaded, so it is not run a
    // second time.
    EXPECT_EQ(game.Eval("runs"), "1");

    // Here unLoadPakage removes main from the loaded modules during the restart, so main runs
    // again and the global count goes on to 2.
    game.Run("AddrHotUpdate = {unLoadPakage = function() package.loaded.main = nil end}; lua:InitLuaEnv()");
    EXPECT_EQ(game.Eval("runs"), "2");
}

TEST_F(LuaManagerTest, AScriptMayReplaceTheStateItRunsIn) {
    // The old state leaves behind a listener, a timer and a finalizer, then replaces itself from
    // within a coroutine in its own frame function. It must stay usable until that function
    // returns, and close only then.
    game.Run(R"(
        E.SceneObject('Holder'):AddComponent('Probe').changed:AddListener(function() error('stale') end)
        Host.ScheduleManager.Instance:Once(function() error('stale') end, 0.1)
        closer = setmetatable({}, {__gc = function() E.Log.Info('closed') end})
        function nox.update()
            coroutine.wrap(function() lua:ReInitLuaEnv() end)()
            collectgarbage()
            E.Log.Info('still running ' .. tostring(E.SceneObject.Find('Holder')))
        end)");
    game.TakeInfos();
    // Ten frames last longer than the timer's 0.1 seconds, so a timer that outlived its state
    // would fire here.
    game.Step(10);
    EXPECT_THAT(game.TakeInfos(), ElementsAre("still running SceneObject(Holder)", "closed"));
    // The count is 1 and not 2 because the new state starts with fresh globals.
    EXPECT_EQ(game.Eval("runs, closer"), "1 nil");
    // The object outlived the state, but the listener from the old state must be silent when its
    // event is raised.
    game.Run("E.SceneObject.Find('Holder'):GetComponent('Probe').changed:Invoke(1)");
}

TEST(LuaRestartTest, AMainThatAlwaysRestartsIsAScriptError) {
    const Files files{{"content/src/main.lua", "Host.LuaManager.Instance:ReInitLuaEnv()"}};
    // Each restart runs main again inside the last one, so the nesting has to end in an error and
    // not in a crash of the process.
    EXPECT_THAT(MessageOf([&] { TestGame game(files); }), HasSubstr("stack overflow"));
}

TEST(LuaMemoryTest, PastItsLimitAScriptFailsAndTheGameRunsOn) {
    TestGame game(Files{{"game.json", R"({"identifier": "com.example.test", "version": "1.0.0",
                                     "firstScene": "Boot", "scriptMemoryMiB": 16})"}});
    // The manifest counts in MiB and the manager in bytes: 16 << 20 is 16777216.
    EXPECT_EQ(LuaManager::Instance().memoryLimit, 16u << 20);
    const std::string greedy = "local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(64) .. i end";
    // The failed script's table is local, so it becomes garbage as soon as the error leaves the
    // chunk.
    EXPECT_EQ(game.ErrorOf(greedy), "not enough memory");
    game.Run("isGreedy = true; function nox.update() if isGreedy then " + greedy + " end end");
    game.Step(2);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("not enough memory", "not enough memory"));
    game.Run("isGreedy = false; collectgarbage()");
    // collectgarbage counts in KiB, so less than 1 MiB is still in use. Memory taken before the
    // failure was given back, and a string of 4 MiB fits again.
    EXPECT_LT(game.Number("collectgarbage('count')"), 1024);
    game.Step();
    EXPECT_EQ(game.Eval("#('x'):rep(4 << 20)"), "4194304");
}

TEST_F(LuaManagerTest, HousekeepingReleasesDroppedFunctionsOnItsInterval) {
    // The weak table shows when the listener is really gone. At one second the event drops it, but
    // the manager's reference to the function stays until housekeeping, set here to every two
    // seconds.
    game.Run(R"(
        Host.LuaManager.SetGCInterval(2)
        local probe = E.SceneObject():AddComponent('Probe')
        local event = probe.changed
        probe.enabled = false
        watch = setmetatable({recorder('unused')}, {__mode = 'v'})
        event:AddListener(watch[1])
        nox.update, nox.fixedUpdate = function() end, function() end
        Host.ScheduleManager.Instance:Once(function() event:RemoveAllListeners() end, 1))");
    // Asked through the log: reading a global from here would make a reference, and that releases too.
    const auto isReleased = [&] {
        game.Run("collectgarbage(); if not watch[1] then E.Log.Warning('released') end");
        return !game.TakeWarnings().empty();
    };

    // 119 frames fall just short of two seconds, so the function is still held although its event
    // let go a second ago. Three more frames pass the interval.
    game.Step(119);
    EXPECT_FALSE(isReleased());
    game.Step(3);
    EXPECT_TRUE(isReleased());
}

TEST_F(LuaManagerTest, TheBridgeWritesTheTableThenCalls) {
    // With no ObjectPool table yet, both calls do nothing: neither an error nor a trace line
    // follows.
    game.Run("o = E.SceneObject('o'); nox.invokePool = record; lua:InvokeLuaFunc('noTableYet', 0, o); "
             "lua:PushLuaArg(1, 1)");
    // The call before there is a dispatcher still stores o in curUi. InvokeUiFunc and
    // InvokeLuaFunc leave the stored object alone when given nil, so onStart and buy still see o,
    // whereas CallLuaFunc stores the nil, as the last trace line shows.
    game.Run(R"(
        ObjectPool, UiManager = {onI18n = function(self, ...) record(self.curObj, ...) end}, {}
        lua:InvokeUiFunc('noDispatcherYet', o)
        function nox.invokeUi(name) record(name, UiManager.curUi) end
        lua:InvokeUiFunc('onStart', nil)
        lua:CallLuaFuncString('onI18n', "it's", o)
        lua:PushLuaArg('x', 11); lua:InvokeLuaFunc('buy', 2, nil); record(ObjectPool.curObj, ObjectPool.arg11)
        lua:CallLuaFunc('onI18n', nil))");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onStart SceneObject(o)", "SceneObject(o) it's", "buy 2",
                                              "SceneObject(o) x", "nil"));
    EXPECT_THAT(game.ErrorOf("lua:PushLuaArg(1, -1)"), HasSubstr("no argument slot -1"));

    game.Run("nox.invokeUi = error; lua:Clear(); lua:InvokeUiFunc('bad', o); lua:InvokeUiFunc('bad', o)");
    // The same error twice calls the handler twice, unlike an error that repeats from frame to
    // frame.
    EXPECT_THAT(game.TakeTrace(), ElementsAre("handler", "handler"));
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(2));
}

} // namespace
} // namespace nox::test
