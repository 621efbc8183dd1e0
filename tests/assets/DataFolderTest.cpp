#include "engine/base/Files.h"
#include "support/HttpServer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/Release.h"
#include "support/TestGame.h"

#include <fmt/core.h>

#include <memory>

namespace nox::test {
namespace {

// Runs BEFORE, then the flows that FLOWS names one after another, and ends with what it plays, their answers
// and the value of AFTER.
const Files PLAY = {{"content/src/play.lua", R"lua(
local url, flows = os.getenv('URL'), os.getenv('FLOWS'):gmatch('%a+')
load(os.getenv('BEFORE'))()
local answers, isIdle = {}, true
local function done(result)
    answers[#answers + 1] = result
    isIdle = true
end
function nox.update()
    if not isIdle then return end
    local flow = flows()
    isIdle = false
    if flow == 'foreground' then update:DoDownLoad(url, done)
    elseif flow == 'silent' then update:DoSlientDownload(url, done)
    elseif flow == 'chapter' then update:DoDownloadSubPackage(url, 12, done)
    else
        Host.ResManager.Instance:ReleaseHandles()
        E.Log.Warning('ended ' .. show(playing(), table.concat(answers, ' '), load('return ' .. os.getenv('AFTER'))()))
        E.Application.Quit()
    end
end
)lua"}};

/// The real executable, started again and again on one data folder.
class DataFolderTest : public testing::Test {
protected:
    /// What the run ended with: "ended", what it plays, the flows' answers and AFTER.
    std::string Play(const std::string& flows, const std::string& before = "",
                     const std::string& after = "nil") {
        Process process({"env", "URL=" + (server ? server->Url() : ""), "FLOWS=" + flows, "BEFORE=" + before,
                         "AFTER=" + after, ExecutablePath(), "run", installed.GameFolder(), "--headless",
                         "--data", Data()});
        EXPECT_EQ(process.Wait(), 0);
        output = process.Output();
        EXPECT_THAT(output, Not(HasSubstr("[error]")));
        const size_t end = output.rfind("[warning] ended ");
        return end == output.npos ? output : output.substr(end + 16, output.find('\n', end) - end - 16);
    }

    void Serve(const Release& release) { server = std::make_unique<HttpServer>(release.ServerFolder()); }

    std::string Data(const std::string& path = "") const {
        return path.empty() ? folder / "data" : folder / ("data/" + path);
    }

    const Release installed{1, PLAY};
    std::unique_ptr<HttpServer> server;
    TempFolder folder;
    std::string output;
};

// A name cut by bytes made every later save fail, the marks of both update flows among them, for the whole
// run.
TEST_F(DataFolderTest, ATextThatIsNotUtf8StopsNoLaterChange) {
    const Release next(2, PLAY);
    Serve(next);
    EXPECT_EQ(Play("foreground silent",
                   "E.Settings.SetText('nickname', ('李小龙'):sub(1, 4)) E.Settings.SetInt('level', 7) "
                   "E.Settings.SetInt('coins', 250)",
                   "E.Settings.GetText('nickname')"),
              "222 complete complete 李\uFFFD");
    EXPECT_THAT(output, Not(HasSubstr("[warning] the settings")));
    EXPECT_EQ(Play("", "",
                   "E.Settings.GetInt('level'), E.Settings.GetInt('coins'), E.Settings.GetText('nickname')"),
              "222  7 250 李\uFFFD");
}

// Every bundle of every version stayed, until a small data folder had no room for the next update.
TEST_F(DataFolderTest, BundlesThatTheCatalogNoLongerNamesLeaveByTheNextStart) {
    const auto bundlesOf = [](const Release& release) {
        Lines bundles;
        for (const char* name : {"art", "my text", "src"})
            bundles.push_back(release.Bundle(name));
        return bundles;
    };
    const auto bundlesInHot = [&] {
        Lines bundles;
        for (const std::string& file : ListFiles(Data("hot"))) {
            if (file.ends_with(".bundle"))
                bundles.push_back(file);
        }
        return bundles;
    };
    Lines before = {};
    for (int version = 2; version <= 4; ++version) {
        SCOPED_TRACE(version);
        const Release next(version, PLAY);
        Serve(next);
        const std::string number = std::to_string(version);
        EXPECT_EQ(Play("foreground"), number + number + number + " complete nil");
        const Lines now = bundlesOf(next);
        EXPECT_THAT(bundlesInHot(), testing::UnorderedElementsAreArray([&] {
                        Lines both = now;
                        both.insert(both.end(), before.begin(), before.end());
                        return both;
                    }()))
            << "the version before stays until the next start";
        EXPECT_EQ(Play(""), number + number + number + "  nil");
        EXPECT_THAT(bundlesInHot(), testing::UnorderedElementsAreArray(now));
        before = now;
    }
}

// Such a value, which only a file written by hand or by an older version holds, wrapped.
TEST_F(DataFolderTest, AStoredWholeNumberPast32BitsReadsAsTheDefault) {
    WriteFiles(Data(), {{"settings.json", R"({"app_full_version": "1.0", "n": 3000000000, "level": 3})"}});
    EXPECT_EQ(Play("", "", "E.Settings.GetInt('n', -1), E.Settings.GetInt('level')"), "111  -1 3");
    EXPECT_THAT(output, HasSubstr("[warning] the settings pass over a value: " + Data("settings.json") +
                                  ": n: expected a whole number of 32 bits"));
}

} // namespace
} // namespace nox::test
