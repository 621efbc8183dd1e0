/*
 * Takes the first game from the code blocks of the project's documentation and plays it through an
 * update, so that the printed code is known to work. CodeFor cuts a block out of a page, and
 * FirstGame joins the blocks into source files with a server address and a greeting filled in. The
 * test serves a packed release that says "Hi" to a game that says "Hello".
 */
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "pack/Packer.h"
#include "support/Gestures.h"
#include "support/HttpServer.h"
#include "support/Paths.h"

namespace nox::test {
namespace {

/// The code block of a page of the docs that follows the mention of `file`.
std::string CodeFor(const std::string& page, const std::string& file) {
    const std::string text = ReadWholeFile(SourcePath(page));
    const size_t mention = text.find('`' + file + '`');
    const size_t fence = text.find("```", mention);
    const size_t start = text.find('\n', fence);
    if (mention == text.npos || fence == text.npos || start == text.npos)
        throw Error("{} has no code for {}", page, file);
    // In "```json\n{}\n```" start is 7, the newline after the opening fence, and the closing fence
    // is at 11. That gives 11 - 7 - 1 = 3 characters from 8 on, the braces and their newline.
    return text.substr(start + 1, text.find("```", start) - start - 1);
}

/// The README's first game, with the button and the unload function of docs/updates.md.
Files FirstGame(const std::string& server, const std::string& greeting) {
    const std::string main = CodeFor("docs/updates.md", "hello/content/src/main.lua");
    return {{"game.json", CodeFor("README.md", "hello/game.json")},
            {"scenes/Boot.scene", CodeFor("docs/updates.md", "hello/scenes/Boot.scene")},
            {"content/src/main.lua",
             ReplaceAll(ReplaceAll(main, "https://example.com/hello", server), "Hello", greeting)}};
}

TEST(FirstGameTest, AfterAnUpdateATapSendsOneRequestFromTheNewScripts) {
    TempFolder next;
    // The server comes before the files it will serve, because its address has to be written into
    // the scripts that are packed.
    HttpServer server(next / "out/server");
    server.SetReply("/ask", {"yes"});
    WriteFiles(next / "source", FirstGame(server.Url(), "Hi"));
    Pack(next / "source", next / "out");

    TestGame game(FirstGame(server.Url(), "Hello"));
    // The game's own nox table is put back after the testing module has loaded, so its hooks stay
    // in use.
    game.Run("local game = nox; require('testing'); nox = game");
    game.StepUntil("Host.AddrHotUpdate.isReload");
    game.Step();
    EXPECT_THAT(game.Eval("E.SceneObject.Find('Ui/Greeting'):GetComponent('Label').text"),
                HasSubstr("Hi for"));
    server.TakePaths();

    // Each listener's request is begun in the frame of the tap.
    game.Run("local http = Host.HttpManager.Instance; Host.HttpManager = {Instance = {get = function(_, ...) "
             "record('get') http:get(...) end}}");
    Gestures(game).Click("Ui/Ask");
    // One entry means one listener: a listener left from the scripts before the update would add a
    // second.
    EXPECT_THAT(game.TakeTrace(), ElementsAre("get"));
    game.StepUntil([&] { return !server.TakePaths().empty(); });
}

} // namespace
} // namespace nox::test
