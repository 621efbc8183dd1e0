/*
 * Drives the three update flows (foreground, silent and sub-package) from Lua against a local HTTP
 * server, and checks what they answer, request, write and leave playing. Start sets the Lua
 * globals that a flow reads and begins it; Outcome then steps the game until an answer stands in
 * the trace. Serve overrides single replies, and ClearReplies brings back the release's own files.
 * Trace, log and request paths are taken rather than read, so a later check sees only what came
 * after the last take. The flows share the data folder's hot_temp and hot, so what one run leaves
 * behind is the starting point of the next.
 */
#include "assets/AddrHotUpdate.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/content/Catalogs.h"
#include "engine/content/Package.h"
#include "net/Download.h"
#include "support/HttpServer.h"
#include "support/Release.h"
#include "support/TestGame.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace nox::test {
namespace {

namespace fs = std::filesystem;
using testing::IsSupersetOf;
using testing::StartsWith;
using testing::UnorderedElementsAre;

const std::string HASH = "catalog_0.8.8.hash";
const std::string CATALOG = "catalog_0.8.8.json";
// The silent flow requests this list before the hash and the catalog. The foreground flow goes by
// the catalog and does not request it.
const std::string LIST = "0filelist.txt";

// The flows are Lua source and use the globals url, record and progress, so they must run after
// these are set.
constexpr const char* FOREGROUND = "update:DoDownLoad(url, record, progress)";
constexpr const char* SILENT = "update:DoSlientDownload(url, record, progress)";
// The number picks the list: 12 makes the flow request 0filelist12.txt.
constexpr const char* SUB_PACKAGE = "update:DoDownloadSubPackage(url, 12, record, progress)";

/// Version 1 is playing, and the server has version 2.
class AddrHotUpdateThreadTest : public testing::Test {
protected:
    // Both globals are set anew, so fractions of an earlier flow cannot satisfy a later check. The
    // function progress must exist before the flow's line runs, as Lua would otherwise pass nil
    // for it. The doubled braces come out of fmt as one pair, an empty Lua table.
    void Start(const std::string& flow) {
        game.Run(fmt::format("url, fractions = '{}', {{}}", server.Url()));
        game.Run("function progress(fraction) fractions[#fractions + 1] = fraction end");
        game.Run(flow);
    }

    // Taking the trace empties it, which lets the next Run wait for its own answer. A flow that
    // had answered twice by then would give a joined text such as "complete, none" and fail the
    // comparison.
    std::string Outcome() {
        game.StepUntil("#trace > 0");
        return Join(game.TakeTrace(), ", ");
    }

    std::string Run(const std::string& flow) {
        Start(flow);
        return Outcome();
    }

    // playing() gives one digit for each of the three versioned bundles: "111" is version 1 and
    // "222" is version 2, while a half-applied update would show digits that differ.
    std::string PlayingAfterRestart() {
        game.Restart();
        return game.Eval("playing()");
    }

    void Serve(const std::string& name, HttpReply reply) { server.SetReply('/' + name, std::move(reply)); }

    // The hash is made from the same text, so the pair passes the hash check and a test gets as
    // far as the contents of the catalog. Serving CATALOG alone leaves the old hash and fails
    // earlier.
    void ServeCatalog(const std::string& json) {
        Serve(CATALOG, {json});
        Serve(HASH, {Sha256(json)});
    }

    std::string Data(const std::string& path) const { return game.DataFolder() + '/' + path; }

    // Puts the stored mark of the silent flow behind a result: "111suc" is version 1 with an
    // update waiting for the next start, and a plain "111" is version 1 with no mark.
    static std::string WithMark(const std::string& result) {
        return result + Settings::Instance().GetText("hot_slient_result");
    }

    // Members are built in this order: the bundle names and the server read next, so it must come
    // first. The game stands last and is therefore destroyed before the server that it talks to.
    const Release next{2};
    const std::string art = next.Bundle("art");
    const std::string text = next.Bundle("my text");
    const std::string scripts = next.Bundle("src");
    const std::string chapter = next.Bundle("chapter");
    HttpServer server{next.ServerFolder()};
    TestGame game{Release::Source(1)};
};

TEST_F(AddrHotUpdateThreadTest, TheForegroundFlowFetchesWhatIsNewAndRestartsLuaAfterItsAnswer) {
    // The bundle in hot_temp already has the right bytes, so it is used as it is and is absent
    // from the requests below. The partial file belongs to no bundle and goes when the folder is
    // removed.
    WriteFiles(Data("hot_temp"), {{text, next.Read(text)}, {"old.bundle.partial", "half"}});
    EXPECT_EQ(game.Eval("playing()"), "111");
    // The completion function calls playing() itself: it still sees 111, and only the evaluation
    // after it sees 222. That fixes the order, first the answer and then the restart of Lua.
    EXPECT_EQ(Run("update:DoDownLoad(url, function(result) record(result, playing()) end)"), "complete 111");
    EXPECT_EQ(game.Eval("playing(), read('same/c.txt'), Host.AddrHotUpdate.isReload"), "222 same true");
    EXPECT_THAT(server.TakePaths(), ElementsAre('/' + HASH, '/' + CATALOG, '/' + art, '/' + scripts));
    EXPECT_THAT(ListFiles(Data("hot")), UnorderedElementsAre(HASH, CATALOG, art, text, scripts));
    EXPECT_FALSE(IsFolder(Data("hot_temp")));

    // The catalog of the server is now the one being played, so another run has nothing to do,
    // both in this process and after a restart.
    EXPECT_EQ(Run(FOREGROUND), "none");
    EXPECT_EQ(PlayingAfterRestart(), "222");
    EXPECT_EQ(Run(FOREGROUND), "none");
    EXPECT_THAT(game.TakeInfos(), Contains("AddrHotUpdate 没有需要更新的资源，直接进入游戏即可 1"));
    EXPECT_FALSE(IsFolder(Data("hot_temp")));
}

TEST_F(AddrHotUpdateThreadTest, WithoutACompletionFunctionLuaIsNotRestarted) {
    game.Run("playing()");
    Start("update:DoDownLoad(url)");
    // Without a completion function nothing reaches the trace, so the catalog's arrival in hot is
    // the sign that the files have been moved.
    game.StepUntil([&] { return IsFile(Data("hot/" + CATALOG)); });
    EXPECT_EQ(game.Eval("playing(), Host.AddrHotUpdate.isReload"), "111 false");
    EXPECT_EQ(PlayingAfterRestart(), "222");
}

TEST_F(AddrHotUpdateThreadTest, ProgressCountsFilesAndThePartOfTheCurrentOne) {
    // The empty line is no entry: the five lines give a total of four files.
    Serve(LIST, {"a\nb\n\nc\nd\n"});
    for (const char* name : {"a", "c", "d"})
        Serve(name, {"whole"});
    // The reply holds after 2 of its 4 bytes until Resume, which keeps the fraction still for the
    // check.
    Serve("b", {.body = "half", .stallAfter = 2});
    Start(SILENT);
    // One whole file and half of the second, out of four: (1 + 2/4) / 4 = 0.375. The number in
    // curNum is that of the file under way, so it is 2 although only one is finished.
    game.StepUntil("fractions[#fractions] == 0.375");
    EXPECT_EQ(game.Eval("Host.AddrHotUpdate.curNum, Host.AddrHotUpdate.totalNum"), "2 4");
    server.Resume();
    EXPECT_EQ(Outcome(), "complete");
    game.Run("for i = 2, #fractions do assert(fractions[i] >= fractions[i - 1]) end");
    EXPECT_EQ(game.Number("fractions[#fractions]"), 1);
}

// Hashing every bundle of a big update in one frame would stall the game for as long. The frames are given
// time enough for each hash, so that only the waits between the checks are counted.
TEST_F(AddrHotUpdateThreadTest, TheDownloadedBundlesAreCheckedOneAFrame) {
    // Each folder becomes a bundle of its own, so the release has six bundles more than the three
    // that change with the version.
    Files folders;
    for (int i = 0; i < 6; ++i)
        folders[fmt::format("content/more{}/e.txt", i)] = "more";
    const Release bigger(2, folders);
    HttpServer biggerServer(bigger.ServerFolder());
    // Start would point url at the fixture's server, so the globals are set here by hand for the
    // bigger one.
    game.Run(fmt::format("url, fractions = '{}', {{}}", biggerServer.Url()));
    game.Run("function progress(fraction) fractions[#fractions + 1] = fraction end");
    game.Run(FOREGROUND);
    game.StepUntil("fractions[#fractions] == 1");
    int frames = 0;
    // The fraction reaches 1 when the last download ends, so the loop counts only the frames
    // between that and the answer. At one check a frame, 3 + 6 bundles need at least 9. Reading
    // #trace leaves the answer in place for Outcome.
    for (; game.Eval("#trace") == "0"; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.Step();
    }
    EXPECT_GE(frames, 9) << "the three versioned bundles and the six new ones";
    EXPECT_EQ(Outcome(), "complete");
    EXPECT_EQ(game.Eval("read('more5/e.txt')"), "more");
}

TEST_F(AddrHotUpdateThreadTest, ASilentUpdateWaitsForTheNextStart) {
    // The leftover catalog and hash agree with each other, so comparing the two would not show
    // that they are stale. The flow has to fetch the current pair in their place.
    WriteFiles(Data("hot_temp"), {{CATALOG, "stale"}, {HASH, Sha256("stale")}});
    EXPECT_EQ(Run(SILENT), "complete");
    // The answer only sets the mark: version 1 plays on until the restart, which applies the files
    // and clears the mark.
    EXPECT_EQ(WithMark(game.Eval("playing()")), "111suc");
    EXPECT_EQ(WithMark(PlayingAfterRestart()), "222");
    EXPECT_FALSE(IsFolder(Data("hot_temp")));
}

TEST_F(AddrHotUpdateThreadTest, TheScriptsCanApplyASilentUpdateAtOnce) {
    // Lua evaluates the list from left to right, so playing() and isReload show the state just
    // after ExecuteSlient has returned.
    constexpr const char* APPLY =
        "Host.AddrHotUpdate.ExecuteSlient(false), playing(), Host.AddrHotUpdate.isReload";
    EXPECT_EQ(game.Eval(APPLY), "false 111 false");
    EXPECT_EQ(Run(SILENT), "complete");
    // The mark now stands for files that are gone. Applying must answer false and keep version 1,
    // and it drops the mark, or the result would read "false 111 falsesuc".
    fs::remove_all(Data("hot_temp"));
    EXPECT_EQ(WithMark(game.Eval(APPLY)), "false 111 false");
    EXPECT_EQ(Run(SILENT), "complete");
    EXPECT_EQ(WithMark(game.Eval(APPLY)), "true 222 true");
}

// Kept in memory, the mark was saved by the next change that could be, and the next start applied an update
// whose run had answered "none".
TEST_F(AddrHotUpdateThreadTest, AMarkThatCannotBeSavedIsNotKept) {
    // A folder under the name of the settings file makes each save fail, while reading and
    // changing settings in memory still work.
    fs::remove(Data("settings.json"));
    fs::create_directory(Data("settings.json"));
    EXPECT_EQ(WithMark(Run(SILENT)), "none");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("the settings cannot be saved")));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("the settings are kept for this run only")));
    fs::remove(Data("settings.json"));
    // This change saves the settings as a whole, now that the path is free again. A mark still
    // held in memory would reach the disk here and turn the restart below into "222".
    game.Run("E.Settings.SetInt('level', 3)");
    EXPECT_EQ(WithMark(PlayingAfterRestart()), "111");
    EXPECT_EQ(game.Eval("E.Settings.GetInt('level')"), "3");
}

TEST_F(AddrHotUpdateThreadTest, ARunDropsAnEarlierMarkAndOneThatFindsNothingNewSetsNone) {
    EXPECT_EQ(Run(SILENT), "complete");
    // Start does not wait for an answer, so the restart cuts the foreground flow off at its
    // beginning. It plays 111 only because the flow drops the silent run's mark before it does its
    // work.
    Start(FOREGROUND);
    EXPECT_EQ(PlayingAfterRestart(), "111");

    EXPECT_EQ(Run(SILENT), "complete");
    // The list names just a bundle that both versions share, so the run finds nothing new. It
    // answers none and leaves no mark from the run before.
    Serve(LIST, {next.Bundle("same")});
    EXPECT_EQ(WithMark(Run(SILENT)), "none");
}

TEST_F(AddrHotUpdateThreadTest, EveryFailureLeavesTheOldVersionPlaying) {
    const std::string bytes = next.Read(text);
    const std::string catalog = next.Read(CATALOG);
    // Each case spoils one thing and names a piece of the single error it must cause. One space
    // after the catalog breaks its hash, while the ServeCatalog cases renew the hash and fail
    // later, on what the catalog says. A folder in the place of a bundle makes the write fail.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] {
             Serve(HASH, {"gone", 404});
         },
         "HTTP status 404\ngone url "},
        {[&] {
             Serve(text, {"gone", 404});
         },
         "HTTP status 404\ngone url "},
        {[&] { Serve(text, {.body = bytes, .cutAfter = 9}); }, " url "},
        {[&] { Serve(text, {next.Read(art)}); }, "does not match its digest"},
        {[&] {
             // A file left under the right name is not fetched again, but its digest is still
             // compared, so wrong contents end the run.
             WriteFiles(Data("hot_temp"), {{text, "left over"}});
         },
         "does not match its digest"},
        {[&] { Serve(CATALOG, {catalog + ' '}); }, "does not match its hash"},
        {[&] { ServeCatalog("{"); }, "parse error"},
        {[&] { ServeCatalog(ReplaceAll(catalog, text, "unlisted")); }, "lacks unlisted"},
        {[&] { ServeCatalog(ReplaceAll(catalog, text, "../out.bundle")); }, "cannot be the name"},
        {[&] { fs::create_directories(Data("hot_temp/" + text)); }, "cannot write"},
        {[&] { Serve(HASH, {.body = "0", .isEndless = true}); }, "longer than 1 MiB"},
    };
    for (const char* flow : {FOREGROUND, SILENT}) {
        for (const auto& [spoil, reason] : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", flow, reason));
            // One game goes through all the pairs of flow and case, so replies, leftovers and the
            // limit are set back before each. With 1 << 20 bytes, 1 MiB, the endless hash file
            // ends soon.
            server.ClearReplies();
            fs::remove_all(Data("hot_temp"));
            Service<RequestLimits>().text = 1 << 20;
            spoil();
            EXPECT_EQ(Run(flow), "none");
            EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(reason)));
            EXPECT_EQ(WithMark(game.Eval("playing()")), "111");
            // A failed foreground run removes its folder, while a failed silent run keeps it for
            // the next try. Comparing the pointers is enough, since flow is a copy of one of the
            // two constants.
            EXPECT_EQ(IsFolder(Data("hot_temp")), flow == SILENT);
            EXPECT_EQ(PlayingAfterRestart(), "111");
        }
    }
}

// A server that accepted the connection and then fell silent held the run, and so its folder, for ever.
TEST_F(AddrHotUpdateThreadTest, AStalledDownloadEndsTheRunAndFreesItsFolderForARetry) {
    // The limit of 500 ms is the "0.5 s" of the expected error.
    Service<RequestLimits>().stall = std::chrono::milliseconds(500);
    const std::pair<const char*, std::string> stalls[] = {
        {FOREGROUND, HASH}, {FOREGROUND, text}, {SILENT, text}};
    for (const auto& [flow, file] : stalls) {
        SCOPED_TRACE(fmt::format("{}: {}", flow, file));
        server.ClearReplies();
        Serve(file, {.body = next.Read(file), .isSilent = true});
        EXPECT_EQ(Run(flow), "none");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("nothing arrived for 0.5 s\n url ")));
        EXPECT_EQ(IsFolder(Data("hot_temp")), flow == SILENT);
    }
    // The last stalled run was a silent one and left hot_temp behind. The foreground run must be
    // able to take that folder over and finish.
    server.ClearReplies();
    EXPECT_EQ(Run(FOREGROUND), "complete");
    EXPECT_EQ(PlayingAfterRestart(), "222");
}

// A bundle served as endless zeros filled the disk before the flow answered.
TEST_F(AddrHotUpdateThreadTest, ABundleWithoutEndFailsAtTheLimitAndLeavesNoPartOfItself) {
    Service<RequestLimits>().download = 1 << 20;
    // The sub-package flow fetches what this list names, so it meets the endless chapter, while
    // the other two flows meet the endless text bundle.
    Serve("0filelist12.txt", {chapter});
    for (const std::string& bundle : {text, chapter})
        Serve(bundle, {.body = "0", .isEndless = true});
    const auto noPartialFile = Each(Not(testing::EndsWith(".partial")));
    for (const char* flow : {FOREGROUND, SILENT, SUB_PACKAGE}) {
        SCOPED_TRACE(flow);
        EXPECT_EQ(Run(flow), "none");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("the response is longer than 1 MiB")));
        EXPECT_THAT(ListFiles(game.DataFolder()), noPartialFile);
    }
    // A download that a script asks for directly is under the same limit. The bundle's name has a
    // space, so it is escaped for the address, and the fail recorder is the one that must be
    // called.
    game.Run(
        fmt::format("Host.HttpManager.Instance:downLoadFile(url .. '/{}', '{}', record, recorder('fail'))",
                    EscapeUrlPath(text), Data("got.bundle")));
    EXPECT_EQ(Outcome(), "fail");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("the response is longer than 1 MiB")));
    EXPECT_THAT(ListFiles(game.DataFolder()), AllOf(noPartialFile, Not(Contains("got.bundle"))));
}

TEST_F(AddrHotUpdateThreadTest, ARollBackForgetsLoadsThatFailedUnderTheNewCatalog) {
    // The failing reply stops after one byte, which holds the flow in the middle of its download
    // while the test reads from the same bundle.
    Serve(art, {.body = "gone", .status = 404, .stallAfter = 1});
    Start(FOREGROUND);
    game.StepUntil("#fractions > 0");
    // This load fails while the new catalog is in use. If the failure were remembered after the
    // roll back, playing() below could not give 111.
    EXPECT_EQ(game.Eval("read('art/a.txt')"), "nil");
    server.Resume();
    EXPECT_EQ(Outcome(), "none");
    EXPECT_EQ(game.Eval("playing()"), "111");
    // The flow stops at the first file that fails, so the bundle after it is never requested.
    EXPECT_THAT(server.TakePaths(), Not(Contains('/' + text)));
    EXPECT_THAT(game.TakeInfos(), Contains("AddrHotUpdate 热更流程下载失败1"));
    game.TakeErrors();

    // This is the catalog of the installed version with one space more: its hash differs, yet it
    // names no bundle that the game lacks.
    ServeCatalog(ReadWholeFile(game.GameFolder() + PackageLayout::CATALOG) + ' ');
    EXPECT_EQ(Run(FOREGROUND), "none") << "a catalog without a new bundle";
}

TEST_F(AddrHotUpdateThreadTest, AnErrorInTheCommitEndsWithNone) {
    // A file cannot be moved over a folder of the same name, so the run passes its downloads and
    // checks and fails only while it moves the bundles into hot.
    fs::create_directories(Data("hot/" + scripts));
    EXPECT_EQ(Run(FOREGROUND), "none");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("cannot move")));
    EXPECT_EQ(game.Eval("playing()"), "111");
    EXPECT_EQ(PlayingAfterRestart(), "111");
}

// An error in the progress function rolled back an update whose every file was good.
TEST_F(AddrHotUpdateThreadTest, AnErrorInTheScriptsFunctionsIsTheirsAndTheFlowGoesOn) {
    game.Run("function oops() error('oops') end");
    // The answer is recorded before the error is raised, so Outcome still gets it.
    Start("update:DoDownLoad(url, function(result) record(result); oops() end, oops)");
    EXPECT_EQ(Outcome(), "complete");
    EXPECT_EQ(game.Eval("playing(), Host.AddrHotUpdate.isReload"), "222 true");
    // The same error comes several times, so the repeat counts are written out before the entries
    // are taken and counted.
    Log::WriteRepeatCounts(true);
    const Lines errors = game.TakeErrors();
    EXPECT_GE(EntryCount(errors), 3) << "each of two files, and the answer";
    EXPECT_THAT(errors, Each(HasSubstr("test:1: oops")));
}

TEST_F(AddrHotUpdateThreadTest, ABadBundleIsDeletedSoThatTheNextRunFetchesOnlyThat) {
    Serve(text, {"tampered"});
    EXPECT_EQ(Run(SILENT), "none");
    game.TakeErrors();
    server.ClearReplies();
    server.TakePaths();
    EXPECT_EQ(Run(SILENT), "complete");
    // The list, the hash and the catalog are fetched on each run. Of the bundles only the bad one
    // is missing from hot_temp, since the good ones stayed there.
    EXPECT_THAT(server.TakePaths(), ElementsAre('/' + LIST, '/' + HASH, '/' + CATALOG, '/' + text));
}

TEST_F(AddrHotUpdateThreadTest, AKeyThatLeavesTheFolderIsNeitherRequestedNorWritten) {
    // The keys leave the folder by one step up, by one step down and two up, and by a full path.
    // The last holds a zero byte: the length 8 takes in the 7 letters of "escaped" and the zero
    // after them, which a plain literal would lose.
    for (const std::string& key : Lines{"../escaped", "a/../../escaped", Data("escaped"), {"escaped\0", 8}}) {
        Serve(LIST, {key});
        EXPECT_EQ(Run(SILENT), "none");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("escaped")));
        EXPECT_THAT(server.TakePaths(), ElementsAre('/' + LIST));
        EXPECT_THAT(ListFiles(game.DataFolder()), ElementsAre("settings.json"));
    }
}

TEST_F(AddrHotUpdateThreadTest, ASilentUpdateNeedNotBringAChangedSubPackage) {
    // The served catalog names a chapter bundle with other contents, but the silent flow's list
    // does not ask for it, so the update is complete without it.
    const Release changed(2, {{"content/chapter/d.txt", "changed"}});
    ServeCatalog(changed.Read(CATALOG));
    EXPECT_EQ(Run(SILENT), "complete");
    EXPECT_EQ(PlayingAfterRestart(), "222");
}

TEST_F(AddrHotUpdateThreadTest, ASubPackageIsCheckedUsableAtOnceAndAloneSurvivesAnUpgrade) {
    // The entries end in different ways: with a carriage return and a newline, with a newline, and
    // with the end of the text. The run completes after requesting the list alone.
    Serve("0filelist12.txt", {fmt::format("{0}\r\n{1}\nsame/c.txt", chapter, art)});
    EXPECT_EQ(Run(SUB_PACKAGE), "complete");
    EXPECT_THAT(server.TakePaths(), ElementsAre("/0filelist12.txt"));

    server.ClearReplies();
    // These are good bytes under the wrong name, so only the digest can tell that they are not the
    // chapter.
    Serve(chapter, {next.Read(art)});
    EXPECT_EQ(Run(SUB_PACKAGE), "none");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("does not match its digest")));

    server.ClearReplies();
    EXPECT_EQ(Run(SUB_PACKAGE), "complete");
    // The chapter can be read in the same run, without a restart, and the count of files is back
    // at 0.
    EXPECT_EQ(game.Eval("read('chapter/d.txt'), Host.AddrHotUpdate.totalNum"), "chapter 0");
    server.TakePaths();
    EXPECT_EQ(Run(SUB_PACKAGE), "complete");
    EXPECT_THAT(server.TakePaths(), ElementsAre("/0filelist12.txt")) << "the bundle is in hot already";

    EXPECT_EQ(Run(FOREGROUND), "complete");
    EXPECT_EQ(Run(SILENT), "complete");
    // By now the data folder has an applied update, one that waits with its mark, and the chapter.
    // The new app version must clear away the first two and keep the chapter.
    WriteFiles(game.GameFolder(), WithAppVersion("1.1"));
    EXPECT_EQ(PlayingAfterRestart(), "111");
    EXPECT_THAT(ListFiles(game.DataFolder()), ElementsAre("hot/" + chapter, "settings.json"));
    // A missing key would give "absent", so the empty text shows that the key itself is stored.
    EXPECT_EQ(Settings::Instance().GetText("app_update_version", "absent"), "");
    EXPECT_EQ(WithMark(PlayingAfterRestart()), "111");
    EXPECT_EQ(game.Eval("read('chapter/d.txt')"), "chapter");
}

// A sub-package download whose list could not be fetched never answered, and so held up its loading screen.
TEST_F(AddrHotUpdateThreadTest, AFailedListAnswersNoneAndHoldsUpNoLaterRun) {
    const std::string page = std::string(1000, '-');
    Serve(LIST, {page, 500});
    EXPECT_EQ(Run(SILENT), "none");
    // The server has no list for sub-package 7, so its own 404 page ends up in the log line below.
    EXPECT_EQ(Run("update:DoDownloadSubPackage(url, 7, record)"), "none");
    const std::vector<std::string> infos = game.TakeInfos();
    EXPECT_THAT(infos, Contains("[AddrHotUpdate] DoDownloadSubPackage fail! " + server.Url() +
                                " HTTP status 404\nnot found"));
    // The silent update's list failure is answered, but not logged.
    EXPECT_THAT(infos, Not(Contains(HasSubstr("DoSlientDownload fail!"))));
    // The function starts the flow again from inside its own answer. A folder still held by one of
    // the failed runs would make it hear none over and over and never record "updated".
    Start(R"(function retry()
        update:DoDownLoad(url, function(result) if result == 'none' then retry() else record('updated') end end)
    end
    retry())");
    EXPECT_EQ(Outcome(), "updated");
}

TEST_F(AddrHotUpdateThreadTest, FlowsRunSideBySideOnlyInDifferentFolders) {
    // The last bundle stops after one byte, so the silent flow stays at its fifth file and keeps
    // its folder until Resume.
    Serve(scripts, {.body = next.Read(scripts), .stallAfter = 1});
    Start(SILENT);
    game.StepUntil("Host.AddrHotUpdate.curNum == 5");
    // The silent flow holds the folder that the foreground flow needs, so this one is turned away
    // with none. The count below stays at 5, as the refused run must not touch it.
    EXPECT_EQ(Run("update:DoDownLoad('http://127.0.0.1:1', recorder('second'))"), "second none");
    EXPECT_EQ(game.Eval("Host.AddrHotUpdate.curNum"), "5");
    EXPECT_EQ(Run(SUB_PACKAGE), "complete");
    // The sub-package flow has a folder of its own and runs to its end, but the counters are
    // shared, so it leaves 0 for the silent flow that is still going.
    EXPECT_EQ(game.Eval("Host.AddrHotUpdate.curNum"), "0");
    server.Resume();
    EXPECT_EQ(Outcome(), "complete");
    EXPECT_EQ(PlayingAfterRestart(), "222");
}

TEST_F(AddrHotUpdateThreadTest, ADamagedAppliedCatalogGivesWayToTheShippedOne) {
    EXPECT_EQ(Run(FOREGROUND), "complete");
    // The text no longer parses as a catalog, so the start falls back to the one in the game
    // folder. The next update replaces the damaged file.
    WriteFiles(Data("hot"), {{CATALOG, "{"}});
    EXPECT_EQ(PlayingAfterRestart(), "111");
    EXPECT_EQ(Run(FOREGROUND), "complete");
    EXPECT_EQ(PlayingAfterRestart(), "222");
}

TEST_F(AddrHotUpdateThreadTest, ContentOnTheWebIsCheckedAndFollowsTheLastBaseUrl) {
    HttpServer first(next.ServerFolder());
    // The bundle is served with the bytes of another one: reading from it gives nil and an info
    // about the digest, while the art bundle from the same server reads as version 2.
    first.SetReply('/' + text, {next.Read(art)});
    Locations::Instance().transform = nullptr;
    Catalogs::Instance().Initialize("", first.Url(), first.Url("/catalog_0.8.8"));
    EXPECT_EQ(game.Eval("read('art/a.txt'), read('my text/b.txt')"), "2 nil");
    EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr("does not match its digest")));

    // The empty list ends the run with none, but the flow has already made its url the base for
    // content. The chapter is therefore requested from the fixture's server and not from the first
    // one.
    Serve(LIST, {});
    EXPECT_EQ(Run(SILENT), "none");
    EXPECT_EQ(game.Eval("read('chapter/d.txt')"), "chapter");
    EXPECT_THAT(server.TakePaths(), ElementsAre('/' + LIST, '/' + chapter));
}

} // namespace
} // namespace nox::test
