#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "net/Download.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/TestGame.h"

#include <fmt/core.h>

namespace nox::test {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class HttpManagerThreadTest : public testing::Test {
protected:
    HttpManagerThreadTest() {
        server.SetReply("/hello", {"你好"});
        game.Run(fmt::format("url, data = '{}', '{}'", server.Url(), game.DataFolder()));
        game.Run("http, ok, fail = Host.HttpManager.Instance, recorder('ok'), recorder('fail')");
    }

    /// What the functions hear of a call.
    std::string Answer(const std::string& call) {
        game.Run(call);
        EXPECT_THAT(game.TakeTrace(), IsEmpty()) << call;
        game.StepUntil("#trace > 0");
        return game.TakeTrace().front();
    }

    Lines NextLines(Lines (LogCapture::*take)()) {
        Lines lines;
        game.StepUntil([&] { return !(lines = (game.*take)()).empty(); });
        return lines;
    }

    HttpServer server;
    TestGame game{
        {{"scenes/Boot.scene", SceneWith(R"({"name": "Http", "components": [{"type": "HttpManager"}]})")}}};
};

TEST_F(HttpManagerThreadTest, EachFormReportsInItsOwnWayOverOneConnection) {
    server.SetReply("/moved", {.status = 302, .headers = "Location: /hello\r\n"});
    server.SetReply("/a b", {"blank"});
    const std::pair<const char*, const char*> cases[] = {
        {"http:get(url .. '/hello', ok)", "ok 你好"},
        {"http:get(url .. '/moved', ok, fail)", "ok 你好"},
        {"http:get(url .. '/a b', ok, fail, 0, nil)", "ok blank"},
        {"http:get(url .. '/none', ok, fail)", "fail HTTP status 404\nnot found"},
        {"http:get(url .. '/none', ok, fail, 60, 'A: b')", "fail"},
        {"http:post(url .. '/none', nil, ok, fail)", "fail"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(Answer(call), expected) << call;
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(HttpManagerThreadTest, APostIsItsBytesAndNoHeaderOfTheScripts) {
    EXPECT_EQ(Answer(R"(http:post(url .. '/hello', '名\0=1', ok, fail, 60, 'Token: 1'))"), "ok 你好");
    const ReceivedRequest request = server.TakeRequests().at(0);
    EXPECT_EQ(request.method + request.body, std::string("POST名\0=1", 10));
    EXPECT_THAT(request.head, AllOf(Not(HasSubstr("Token")), Not(HasSubstr("Content-Type"))));
}

TEST_F(HttpManagerThreadTest, APostBodyGoesOutAsValidUtf8) {
    EXPECT_EQ(Answer(R"(http:post(url .. '/hello', 'a\xff\xc3b', ok, fail))"), "ok 你好");
    EXPECT_EQ(server.TakeRequests().at(0).body, "a\uFFFD\uFFFDb");
}

TEST_F(HttpManagerThreadTest, ASilentServerHoldsUpNoOtherRequestAndNoQuit) {
    server.SetReply("/silent", {.body = "never", .stallAfter = 0});
    game.Run("http:get(url .. '/silent', ok, fail, 0, nil)");
    EXPECT_EQ(Answer("http:get(url .. '/hello', ok, fail)"), "ok 你好");
    EXPECT_EQ(Answer("http:get(url .. '/silent', ok, fail, 1, nil)"), "fail");
    game.Stop();
}

TEST_F(HttpManagerThreadTest, OnlyWebAddressesAreFetchedEvenByRedirect) {
    WriteFiles(game.DataFolder(), {{"secret", "secret"}});
    server.SetReply("/file",
                    {.status = 302, .headers = "Location: file://" + game.DataFolder() + "/secret\r\n"});
    server.SetReply("/ftp", {.status = 302, .headers = "Location: ftp://127.0.0.1:1/\r\n"});
    const std::pair<const char*, const char*> cases[] = {
        {"'file://' .. data .. '/secret'", "no http or https"},
        {"url:sub(8) .. '/hello'", "no http or https"},
        {"url .. '/hello\\0'", "no http or https"},
        {"url .. '/file'", "\"file\""},
        {"url .. '/ftp'", "\"ftp\""},
    };
    for (const auto& [address, reason] : cases)
        EXPECT_THAT(Answer(fmt::format("http:get({}, ok, fail)", address)),
                    AllOf(StartsWith("fail"), HasSubstr(reason)));
}

TEST_F(HttpManagerThreadTest, ASecureServerNeedsATrustedCertificateForItsName) {
    const std::string pem = game.DataFolder() + "/server.pem";
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                       "-keyout", pem, "-out", pem})
                  .Wait(),
              0);
    const Process secure({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-cert", pem});
    game.StepUntil([&] { return testing::Value(secure.Output(), testing::ContainsRegex("ACCEPT .*\n")); });
    game.Run(fmt::format("secure = 'https://' .. ([[{}]]):match('ACCEPT (%S+)')", secure.Output()));
    EXPECT_THAT(Answer("http:get(secure, ok, fail)"), AllOf(StartsWith("fail"), HasSubstr("certificate")));

    setenv("SSL_CERT_FILE", pem.c_str(), 1);
    const ScopeExit distrust([] { unsetenv("SSL_CERT_FILE"); });
    EXPECT_THAT(Answer("http:get(secure:gsub('127.0.0.1', 'localhost') .. '/', ok, fail)"),
                StartsWith("fail"));
    EXPECT_THAT(Answer("http:get(secure, ok, fail)"), StartsWith("ok"));
}

TEST_F(HttpManagerThreadTest, PostFileSendsTheFileOrNothing) {
    const std::string path = game.DataFolder() + "/save.bin";
    game.Run("function upload(to) http:postFile(url .. to, data .. '/save.bin', 'hero', 0, 0, 60) end");
    game.Run("upload('/hello')");
    EXPECT_THAT(NextLines(&LogCapture::TakeErrors), ElementsAre(HasSubstr(path)));
    EXPECT_THAT(server.TakePaths(), IsEmpty());

    WriteWholeFile(path, "saved bytes");
    game.TakeInfos();
    game.Run("upload('/hello')");
    EXPECT_THAT(NextLines(&LogCapture::TakeInfos), ElementsAre("你好"));
    EXPECT_THAT(
        server.TakeRequests().at(0).body,
        testing::ContainsRegex(fmt::format("name=\"name\"\r\n\r\nhero\r\n.*name=\"filename\"\r\n\r\n{0}\r\n"
                                           ".*filename=\"{0}\".*\r\n\r\nsaved bytes\r\n",
                                           path)));
    game.Run("upload('/none')");
    EXPECT_THAT(NextLines(&LogCapture::TakeInfos), ElementsAre("HTTP status 404\nnot found"));
}

TEST_F(HttpManagerThreadTest, ADownloadReplacesTheFileOnlyWhenItIsWhole) {
    server.SetReply("/long", {"a longer text"});
    server.SetReply("/cut", {.body = "cut short", .cutAfter = 3});
    game.Run(R"(function download(from, to)
        http:downLoadFile(url .. from, data .. to, function(result) record(result.text, #result.bytes) end, fail)
    end)");
    EXPECT_EQ(Answer("download('/long', '/new/file')"), "a longer text 13");
    EXPECT_EQ(Answer("download('/hello', '/new/file')"), "你好 6");
    EXPECT_EQ(Answer("download('/cut', '/new/file')"), "fail");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::EndsWith("\ncut url " + server.Url("/cut"))));
    EXPECT_EQ(ReadFiles(game.DataFolder() + "/new"), (Files{{"file", "你好"}}));

    game.Run("download('/hello', '/new/file/below')");
    EXPECT_THAT(NextLines(&LogCapture::TakeErrors), ElementsAre(HasSubstr("/new/file")));
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
}

// A download has no time-out, so a server that fell silent held it, and whatever waited on it, for ever.
TEST_F(HttpManagerThreadTest, ADownloadFailsWhenNothingArrivesForAWhileButNotWhenItIsSlow) {
    Service<DownloadLimits>().stall = 500ms;
    const std::string slow(25, 's');
    server.SetReply("/silent", {.body = "never", .isSilent = true});
    server.SetReply("/headless", {.body = "never", .stallAfter = 2});
    server.SetReply("/slow", {.body = slow, .byteInterval = 40ms});
    game.Run(R"(function download(from)
        http:downLoadFile(url .. from, data .. from, function(result) record(result.text) end, fail)
    end)");
    EXPECT_EQ(Answer("download('/slow')"), slow);
    const std::pair<const char*, const char*> stalls[] = {{"/silent", ""}, {"/headless", "ne"}};
    for (const auto& [path, received] : stalls) {
        EXPECT_EQ(Answer(fmt::format("download('{}')", path)), "fail");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(fmt::format("nothing arrived for 0.5 s\n{} url {}",
                                                               received, server.Url(path))));
        EXPECT_FALSE(IsFile(game.DataFolder() + path));
    }
}

TEST_F(HttpManagerThreadTest, ProgressIsLoggedEachFrameUntilTheRequestIsDone) {
    server.SetReply("/slow", {.body = "12345678", .stallAfter = 3});
    game.Run("www = E.HttpRequest(url .. '/slow'); www:Send()");
    game.StepUntil("www.progress == 3 / 8");
    game.TakeInfos();
    game.Run("http:StartRoutine(http:ShowDownloadProgress(www))");
    game.Step();
    EXPECT_THAT(game.TakeInfos(), ElementsAre("Downloaded 37.5%", "Downloaded 37.5%"));

    server.Resume();
    game.StepUntil("www.isDone");
    game.TakeInfos();
    game.Run("http:StartRoutine(http:ShowDownloadProgress(www))");
    game.Step();
    EXPECT_THAT(game.TakeInfos(), IsEmpty());
}

TEST(HttpManagerTest, ThereIsNoInstanceBeforeTheFirstWhichStays) {
    TestGame game;
    EXPECT_THAT(game.ErrorOf("return Host.HttpManager.Instance"), HasSubstr("there is no HttpManager"));
    game.Run("first, second = E.SceneObject():AddComponent('HttpManager'), E.SceneObject()");
    game.Run("second:AddComponent('HttpManager'); Host.LuaManager.LoadScene('Boot')");
    game.Step();
    EXPECT_EQ(game.Eval("Host.HttpManager.Instance == first"), "true");
}

} // namespace
} // namespace nox::test
