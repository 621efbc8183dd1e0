/*
 * Packs one small game for each entry of a table, runs it with the real executable, and compares
 * its warnings with the expected ones. The scripts do things that could upset the host, such as
 * loading a damaged chunk or calling a metamethod with the wrong value, and log the answers they
 * get. A game passes if it ends with status 0 and its warnings come in the listed order, so a
 * crash and a changed answer both show.
 */
#include "pack/Packer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

// Each game says what it found in warnings, and quits; a fault of the host ends the process with a signal.
const struct {
    // Only for the messages of failed checks, to tell which game it was.
    const char* fault;
    // The body of the main script. The test puts a line before it that requires testing, and one
    // behind it that quits the game, so a script that fails midway does not reach the quit.
    const char* main;
    // In order, without the level in front. Some hold a result to work out: 'return 6' and ' * x'
    // with x = 7 load as one chunk that gives 42, and the 0 behind it says that load shows no
    // upvalue. In "answered  true" the two spaces enclose an empty list, as no wrong call
    // succeeded, and true confirms that over 40 were tried. "2 y 3 true" shows that the debug
    // library still works on the script's own functions.
    std::vector<std::string> warnings;
} GAMES[] = {
    {"a matcher that recurses once a character, over a deep path",
     R"lua(
        local deep = Host.FileUtils.MakeWritablePath('deep')
        local path = deep .. string.rep('/' .. string.rep('a', 250), 14)
        Host.FileUtils.CreateDirectory(path)
        Host.FileUtils.CreateFile(path .. '/a', '')
        local found = 0
        Host.Util.TraversalAssets(deep, '(((((((((a|/)|c)|d)|e)|f)|g)|h)|i)+)/a$', function() found = found + 1 end)
        E.Log.Warning(show('found', found))
        E.Log.Warning(show(pcall(Host.Util.TraversalAssets, deep, '(a)\\1', print)))
    )lua",
     {"found 1", "false Util.TraversalAssets: the pattern (a)\\1 is not one that RE2 takes: invalid escape "
                 "sequence: \\1"}},

    {"a damaged precompiled chunk, which Lua runs without verifying it",
     R"lua(
        local damaged = string.dump(function() return 'abc' end):gsub('\3\0\0\0', '\3\128\255\255', 1)
        local file = Host.FileUtils.MakeWritablePath('damaged.luac')
        Host.FileUtils.CreateFile(file, damaged)
        local chunk, message = load(damaged, 'damaged', 'b')
        E.Log.Warning(show(chunk and chunk() or message))
        E.Log.Warning(show(load(damaged)))
        E.Log.Warning(show(loadfile(file)))
        E.Log.Warning(show(pcall(dofile, file)))
        local parts, part = {'return 6', ' * x'}, 0
        local function read() part = part + 1; return parts[part] end
        E.Log.Warning(show(load(read, 'parts', 't', {x = 7})(), select('#', debug.getupvalue(load, 1))))
    )lua",
     {"only source text is loaded, and this mode allows none",
      "nil attempt to load a binary chunk (mode is 't')", "nil attempt to load a binary chunk (mode is 't')",
      "false attempt to load a binary chunk (mode is 't')", "42 0"}},

    {"a host metamethod, or a host function on the stack, called on the wrong thing",
     R"lua(
        local tree = E.SceneObject('tree'):AddComponent('TreeViewControl')
        local object, vector = tree.sceneObject, E.Vector3(1, 2, 3)
        local owners = {{'map', tree.Data, 1, object}, {'object', object, 'name', vector},
                        {'record', vector, 'x', object}, {'class', E.Time, 'timeScale', object}}
        local answered, tried = {}, 0
        for _, owner in ipairs(owners) do
            local name, value, key, other = table.unpack(owner)
            for event, metamethod in pairs(debug.getmetatable(value)) do
                if type(metamethod) == 'function' then
                    local wrongs = {5, nil, other}
                    local arguments = event == '__index' and 2 or 3
                    for i = 1, 3 do
                        tried = tried + 1
                        if pcall(metamethod, table.unpack({wrongs[i], key, 1}, 1, arguments)) then
                            answered[#answered + 1] = name .. '.' .. event .. '(' .. tostring(wrongs[i]) .. ')'
                        end
                    end
                end
            end
        end
        for level = 1, math.huge do
            local info = debug.getinfo(level, 'fS')
            if not info then break end
            if info.what == 'C' and pcall(info.func, 5) then answered[#answered + 1] = 'level ' .. level end
        end
        E.Log.Warning(show('answered', table.concat(answered, ' '), tried > 40))
    )lua",
     {"answered  true"}},

    {"the debug library turned on the host's own functions",
     R"lua(
        local find = E.SceneObject.Find
        E.Log.Warning(show(pcall(debug.setupvalue, find, 1, 5)))
        E.Log.Warning(show(pcall(debug.setlocal, 1, 1, 5)))
        local function changed() local x = 1; debug.setlocal(1, 1, 2); return x end
        local y = 0
        local function up() return y end
        E.Log.Warning(show(changed(), debug.setupvalue(up, 1, 3), up(), (pcall(find, 'none'))))
    )lua",
     {"false bad argument #1 to 'debug.setupvalue' (a C function keeps its upvalues)",
      "false bad argument #1 to 'debug.setlocal' (a C function keeps its locals)", "2 y 3 true"}},
};

TEST(HostileScriptTest, TheExecutableAnswersWhatWouldHaveCrashedIt) {
    for (const auto& [fault, main, warnings] : GAMES) {
        // Made anew for each game, so that what one script writes, such as damaged.luac, is not
        // there for the next.
        const TempFolder folder;
        WriteFiles(folder / "source",
                   GameSource({{"content/src/main.lua",
                                std::string("require('testing')\n") + main + "\nE.Application.Quit()"}}));
        Pack(folder / "source", folder / "out");
        // A process of its own keeps a crash away from the test, which can then report it and go
        // on to the next game.
        Process run({ExecutablePath(), "run", folder / "out/game", "--headless", "--data", folder / "data"});
        // Waiting comes first, so that the output read afterwards is that of the whole run.
        EXPECT_EQ(run.Wait(), 0) << fault << '\n' << run.Output();
        // The warnings are joined into one text, so they must follow each other with no other line
        // between them. Other lines may still come before the first and after the last.
        std::string expected;
        for (const std::string& warning : warnings)
            expected += "[warning] " + warning + '\n';
        EXPECT_THAT(run.Output(), HasSubstr(expected)) << fault;
    }
}

} // namespace
} // namespace nox::test
