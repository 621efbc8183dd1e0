/*
 * Sends the scripts' HTTP requests to servers on loopback: an HttpServer in the test's own process
 * with prepared replies, and openssl for https. A test sets replies, starts requests from Lua and
 * steps the game until a callback has written to the trace or a line has reached the log. It then
 * compares the answer, the files on disk or what the server received. Results arrive while frames
 * are stepped, so a check has to wait through Answer, NextLines or StepUntil. Log lines and trace
 * entries are consumed when taken, which keeps one check from seeing the leftovers of the last.
 */
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "net/Download.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/TestGame.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <filesystem>

namespace nox::test {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

class HttpManagerThreadTest : public testing::Test {
protected:
    HttpManagerThreadTest() {
        server.SetReply("/hello", {"你好"});
        game.Run(fmt::format("url, data = '{}', '{}'", server.Url(), game.DataFolder()));
        // The manager comes from the Boot scene. A recorder writes its label and whatever
        // arguments it was given to the trace, so "fail" alone means that the callback got no
        // reason.
        game.Run("http, ok, fail = Host.HttpManager.Instance, recorder('ok'), recorder('fail')");
    }

    // The variable belongs to the whole process, so a certificate trusted here would otherwise
    // stay in force for later tests.
    ~HttpManagerThreadTest() override { unsetenv("SSL_CERT_FILE"); }

    /// What the functions hear of a call.
    std::string Answer(const std::string& call) {
        game.Run(call);
        // The call itself must not run a callback: even a refused request reports on a later
        // frame.
        EXPECT_THAT(game.TakeTrace(), IsEmpty()) << call;
        game.StepUntil("#trace > 0");
        return game.TakeTrace().front();
    }

    /// openssl's test server on loopback, whose certificate the requests trust only once `Trust` has run.
    /// With "-www" it answers with a page of its own; with "-HTTP" it serves the files of the data folder,
    /// each a whole response. Answers its address.
    std::string StartSecureServer(const std::string& mode) {
        // Key and certificate go into one file, so the server needs no separate key option. Trust
        // reads this path, so it has to run after this method.
        pem = game.DataFolder() + "/server.pem";
        EXPECT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                           "/CN=127.0.0.1", "-keyout", pem, "-out", pem})
                      .Wait(),
                  0);
        // The server runs in the data folder because "-HTTP" serves files from its working
        // directory. Port 0 lets the system pick a free port, and exec puts openssl in the shell's
        // place, so the Process held here is the server itself.
        secure.emplace(std::vector<std::string>{
            "sh", "-c",
            fmt::format("cd '{}' && exec openssl s_server {} -accept 127.0.0.1:0 -cert server.pem",
                        game.DataFolder(), mode)});
        // The line break is part of the pattern, since output read too early could end in the
        // middle of the port.
        const testing::Matcher<std::string> accepted = testing::ContainsRegex("ACCEPT .*\n");
        game.StepUntil([&] { return testing::Value(secure->Output(), accepted); });
        const std::string output = secure->Output();
        // Skips the 7 characters of "ACCEPT " and takes the rest of that line, which is host and
        // port.
        const size_t at = output.find("ACCEPT ") + 7;
        return "https://" + output.substr(at, output.find('\n', at) - at);
    }

    void Trust() const { setenv("SSL_CERT_FILE", pem.c_str(), 1); }

    // Returns the first batch of lines that turns up. Lines logged earlier would satisfy it at
    // once, so callers clear the log first where some may be waiting. The lines are stored inside
    // the condition because taking them empties the log.
    Lines NextLines(Lines (LogCapture::*take)()) {
        Lines lines;
        game.StepUntil([&] { return !(lines = (game.*take)()).empty(); });
        return lines;
    }

    // Members are destroyed in reverse order, so the game and its requests are gone before the
    // servers.
    HttpServer server;
    std::string pem;
    std::optional<Process> secure;
    TestGame game{
        {{"scenes/Boot.scene", SceneWith(R"({"name": "Http", "components": [{"type": "HttpManager"}]})")}}};
};

TEST_F(HttpManagerThreadTest, EachFormReportsInItsOwnWayOverOneConnection) {
    server.SetReply("/moved", {.status = 302, .headers = "Location: /hello\r\n"});
    server.SetReply("/a b", {"blank"});
    // With a time-out and header, or in a post, fail is called without arguments. The short get
    // passes the reason, a line break and the body. A blank in the path still reaches its page,
    // and a redirect is followed.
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
    // Answer waits for one request before the next begins, so a single connection can serve them
    // all, the 404s and the redirect included.
    EXPECT_EQ(server.ConnectionCount(), 1);
}

size_t OpenDescriptors() {
    // Listing the folder opens a descriptor that is counted too. It is in both readings that are
    // compared, so it cancels out.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// 1,200 requests at once, under the usual limit of 1,024 descriptors, took them all: 174 failed though the
// server was there, and so did the game's own files. Once idle it still held 850 of them.
TEST_F(HttpManagerThreadTest, ManyRequestsAtOnceAreAllAnsweredAndLeaveFewConnections) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    // The soft limit may not exceed the hard one, hence the minimum.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    // Restores the limit on every way out of the test, since it applies to the whole process.
    const ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &before); });
    // One request first, so that the idle count includes a kept connection and whatever the first
    // use opens.
    EXPECT_EQ(Answer("http:get(url .. '/hello', ok)"), "ok 你好");
    const size_t idle = OpenDescriptors();

    game.Run("for i = 1, 1200 do http:get(url .. '/hello', ok, fail) end");
    game.StepUntil("#trace == 1200");
    EXPECT_EQ(Tally(game.TakeTrace()), (std::map<std::string, int>{{"ok 你好", 1200}}));
    // Each connection kept has a descriptor at either end.
    game.StepUntil([&] { return OpenDescriptors() <= idle + 8; });
}

// A script that asked without end once had every request kept waiting, each with its query.
TEST_F(HttpManagerThreadTest, ARequestPastTheMostThatMayWaitFailsAtOnce) {
    server.SetReply("/silent", {.body = "never", .stallAfter = 0});
    // 32 requests run and 10000 wait. A time-out of 0 means none, and the server sends no body, so
    // no place comes free and the next request has to be refused.
    game.Run("for i = 1, 32 + 10000 do http:get(url .. '/silent', ok, fail, 0, nil) end");
    game.Run("http:get(url .. '/hello', ok, fail)");
    game.StepUntil("#trace == 1");
    // The reason ends in a line break because the body that would follow it is empty.
    EXPECT_THAT(
        game.TakeTrace(),
        ElementsAre("fail the request was not sent: 10000 requests wait to run, the most that may\n"));
    // Quits while 10032 requests are still open.
    game.Stop();
}

TEST_F(HttpManagerThreadTest, APostIsItsBytesAndNoHeaderOfTheScripts) {
    // Lua reads \0 as a zero byte, so the body is 3 + 1 + 2 = 6 bytes long.
    EXPECT_EQ(Answer(R"(http:post(url .. '/hello', '名\0=1', ok, fail, 60, 'Token: 1'))"), "ok 你好");
    const ReceivedRequest request = server.TakeRequests().at(0);
    // The length of 10, 4 for the method and 6 for the body, is given because the zero byte would
    // otherwise end the text.
    EXPECT_EQ(request.method + request.body, std::string("POST名\0=1", 10));
    EXPECT_THAT(request.head, AllOf(Not(HasSubstr("Token")), Not(HasSubstr("Content-Type"))));
}

TEST_F(HttpManagerThreadTest, APostBodyGoesOutAsValidUtf8) {
    // 0xff occurs nowhere in UTF-8, and 0xc3 opens a pair that 'b' does not complete. Each becomes
    // one U+FFFD, and the 'b' is kept.
    EXPECT_EQ(Answer(R"(http:post(url .. '/hello', 'a\xff\xc3b', ok, fail))"), "ok 你好");
    EXPECT_EQ(server.TakeRequests().at(0).body, "a\uFFFD\uFFFDb");
}

TEST_F(HttpManagerThreadTest, ASilentServerHoldsUpNoOtherRequestAndNoQuit) {
    server.SetReply("/silent", {.body = "never", .stallAfter = 0});
    // Without a time-out this request stays open through the whole test, up to and including Stop.
    game.Run("http:get(url .. '/silent', ok, fail, 0, nil)");
    EXPECT_EQ(Answer("http:get(url .. '/hello', ok, fail)"), "ok 你好");
    // The same address with a time-out of 1 s fails, which shows that the server really is silent.
    EXPECT_EQ(Answer("http:get(url .. '/silent', ok, fail, 1, nil)"), "fail");
    game.Stop();
}

TEST_F(HttpManagerThreadTest, OnlyWebAddressesAreFetchedEvenByRedirect) {
    // The file exists, so a failure cannot come from its absence.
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
    game.Run(fmt::format("secure = '{}'", StartSecureServer("-www")));
    EXPECT_THAT(Answer("http:get(secure, ok, fail)"), AllOf(StartsWith("fail"), HasSubstr("certificate")));

    Trust();
    EXPECT_THAT(Answer("http:get(secure:gsub('127.0.0.1', 'localhost') .. '/', ok, fail)"),
                StartsWith("fail"));
    EXPECT_THAT(Answer("http:get(secure, ok, fail)"), StartsWith("ok"));
}

// A secure request followed a redirect to plain http, where anyone on the way could change the answer.
TEST_F(HttpManagerThreadTest, ARequestThatBeganOnHttpsIsRedirectedOnlyToHttps) {
    const std::string secureUrl = StartSecureServer("-HTTP");
    Trust();
    // Under "-HTTP" a file is sent as it stands, so it has to hold the status line and headers as
    // well.
    const auto redirect = [](const std::string& to) {
        return fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", to);
    };
    WriteFiles(game.DataFolder(), {{"plain", redirect(server.Url("/hello"))},
                                   {"inward", redirect(secureUrl + "/secret")},
                                   {"secret", "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\nsecret"}});
    server.SetReply("/upward", {"moved", 302, "Location: " + secureUrl + "/secret\r\n"});
    game.Run(fmt::format("secure = '{}'", secureUrl));
    game.Run("function download(from) http:downLoadFile(from, data .. '/got', function() record('ok') end, "
             "fail) end");

    const std::string refused =
        "fail a request that began on https does not follow a redirect to " + server.Url("/hello");
    EXPECT_EQ(Answer("http:get(secure .. '/plain', ok, fail)"), refused + "\n");
    EXPECT_EQ(Answer("download(secure .. '/plain')"), "fail");
    // The download's callback gets no reason; it goes to the error log. substr(5) drops the "fail
    // " that the recorder puts in front.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith(refused.substr(5))));
    EXPECT_FALSE(IsFile(game.DataFolder() + "/got"));
    // No request reached the plain server, so the redirect was refused before anything was sent
    // there.
    EXPECT_THAT(server.TakePaths(), IsEmpty());

    EXPECT_EQ(Answer("http:get(secure .. '/inward', ok, fail)"), "ok secret");
    // The other direction, from http up to https, is followed.
    EXPECT_EQ(Answer("http:get(url .. '/upward', ok, fail)"), "ok secret");
    EXPECT_EQ(Answer("download(url .. '/upward')"), "ok");
    EXPECT_EQ(ReadWholeFile(game.DataFolder() + "/got"), "secret");
}

// An endless answer took the game to gigabytes and out of memory, and then no function was called.
TEST_F(HttpManagerThreadTest, AnAnswerTakenAsATextFailsPastItsLimitButADownloadDoesNot) {
    Service<RequestLimits>().text = 1 << 20;
    const std::string twoMebibytes(2 << 20, 'x');
    server.SetReply("/endless", {.body = "0123456789", .isEndless = true});
    // One byte arrives and then nothing, so this failure has to come from the announced length.
    // The endless reply instead has to be stopped by counting what arrives.
    server.SetReply("/announced", {.body = twoMebibytes, .stallAfter = 1});
    server.SetReply("/long", {twoMebibytes});
    constexpr const char* LIMIT = "the response is longer than 1 MiB, the most that it may be";
    for (const char* path : {"/endless", "/announced"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Answer(fmt::format("http:get(url .. '{}', ok, fail)", path)),
                  fmt::format("fail {}\n", LIMIT));
        // With a time-out of 0, no time limit can be what makes these calls fail.
        EXPECT_EQ(Answer(fmt::format("http:get(url .. '{}', ok, fail, 0, nil)", path)), "fail");
        EXPECT_EQ(Answer(fmt::format("http:post(url .. '{}', '', ok, fail, 0, nil)", path)), "fail");
    }
    game.Run("function download() http:downLoadFile(url .. '/long', data .. '/long', function(d) "
             "record(#d.bytes) end) end");
    // The file has twice the limit for texts and still arrives whole, on disk and in d.bytes.
    EXPECT_EQ(Answer("download()"), std::to_string(twoMebibytes.size()));
    EXPECT_EQ(ReadWholeFile(game.DataFolder() + "/long"), twoMebibytes);
    // Releases the reply that is still held back.
    server.Resume();
}

// A download was held in memory whole before it was written.
TEST_F(HttpManagerThreadTest, ADownloadReachesItsFileAsItArrives) {
    // The first 11 bytes are "first half,", so the partial files must hold exactly that while the
    // server waits.
    server.SetReply("/half", {.body = "first half, second half", .stallAfter = 11});
    game.Run("for i = 1, 2 do http:downLoadFile(url .. '/half', data .. '/got', function(d) record(d.text) "
             "end) end");
    const auto holds = [&](const std::string& file, const std::string& bytes) {
        return IsFile(game.DataFolder() + '/' + file) &&
               ReadWholeFile(game.DataFolder() + '/' + file) == bytes;
    };
    // Two downloads to one target write to partial files of their own, so neither mixes its bytes
    // into the other's.
    game.StepUntil(
        [&] { return holds("got.partial", "first half,") && holds("got.1.partial", "first half,"); });
    EXPECT_FALSE(IsFile(game.DataFolder() + "/got"));
    server.Resume();
    game.StepUntil("#trace == 2");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("first half, second half", "first half, second half"));
    // Both partial files are gone, and the target bears its final name.
    EXPECT_THAT(ListFiles(game.DataFolder()), ElementsAre("got", "settings.json"));
    EXPECT_TRUE(holds("got", "first half, second half"));
}

// A 404 page reached the log whole.
TEST_F(HttpManagerThreadTest, TheLogHasTheStartOfAFailedAnswerAndItsLength) {
    // With 3 bytes to a character the page has 1 + 400 * 3 = 1201 bytes. The log keeps 1 + 99 * 3
    // = 298 of them, so the cut falls between characters and not inside one.
    const std::string page = "a" + Repeat("错", 400);
    server.SetReply("/page", {page, 404});
    const std::string logged = fmt::format("HTTP status 404\na{}… (1201 bytes)", Repeat("错", 99));
    game.Run("http:downLoadFile(url .. '/page', data .. '/page', ok, fail)");
    // A failed download is logged as an error with its address, a failed upload as an information
    // without one.
    EXPECT_THAT(NextLines(&LogCapture::TakeErrors), ElementsAre(logged + " url " + server.Url("/page")));
    WriteFiles(game.DataFolder(), {{"upload", "bytes"}});
    game.TakeInfos();
    game.Run("http:postFile(url .. '/page', data .. '/upload', 'page', 0, 0, 0)");
    EXPECT_THAT(NextLines(&LogCapture::TakeInfos), ElementsAre(logged));
    // Takes what the download's fail callback recorded.
    game.TakeTrace();
}

TEST_F(HttpManagerThreadTest, PostFileSendsTheFileOrNothing) {
    const std::string path = game.DataFolder() + "/save.bin";
    game.Run("function upload(to) http:postFile(url .. to, data .. '/save.bin', 'hero', 0, 0, 60) end");
    // The file does not exist yet: the error names its path, and the server hears nothing.
    game.Run("upload('/hello')");
    EXPECT_THAT(NextLines(&LogCapture::TakeErrors), ElementsAre(HasSubstr(path)));
    EXPECT_THAT(server.TakePaths(), IsEmpty());

    WriteWholeFile(path, "saved bytes");
    game.TakeInfos();
    game.Run("upload('/hello')");
    EXPECT_THAT(NextLines(&LogCapture::TakeInfos), ElementsAre("你好"));
    // The form has a field with the given name, a field with the path, and the file itself, whose
    // file name is the path again.
    EXPECT_THAT(
        server.TakeRequests().at(0).body,
        testing::ContainsRegex(fmt::format("name=\"name\"\r\n\r\nhero\r\n.*name=\"filename\"\r\n\r\n{0}\r\n"
                                           ".*filename=\"{0}\".*\r\n\r\nsaved bytes\r\n",
                                           path)));
    // An error status is logged like a good answer, with status and body.
    game.Run("upload('/none')");
    EXPECT_THAT(NextLines(&LogCapture::TakeInfos), ElementsAre("HTTP status 404\nnot found"));
}

TEST_F(HttpManagerThreadTest, ADownloadReplacesTheFileOnlyWhenItIsWhole) {
    server.SetReply("/long", {"a longer text"});
    server.SetReply("/cut", {.body = "cut short", .cutAfter = 3});
    game.Run(R"(function download(from, to)
        http:downLoadFile(url .. from, data .. to, function(result) record(result.text, #result.bytes) end, fail)
    end)");
    // The folder /new does not exist before this. The lengths are in bytes: 13 here, and 6 for the
    // two characters that follow.
    EXPECT_EQ(Answer("download('/long', '/new/file')"), "a longer text 13");
    // The second text is shorter, so a file overwritten in place would keep the tail of the first.
    EXPECT_EQ(Answer("download('/hello', '/new/file')"), "你好 6");
    EXPECT_EQ(Answer("download('/cut', '/new/file')"), "fail");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::EndsWith("\n url " + server.Url("/cut"))));
    // The answer that broke off after 3 bytes left the earlier file as it was, and no partial file
    // beside it.
    EXPECT_EQ(ReadFiles(game.DataFolder() + "/new"), (Files{{"file", "你好"}}));

    // A file that could not be written was logged, and the scripts heard nothing.
    EXPECT_EQ(Answer("download('/hello', '/new/file/below')"), "fail");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("/new/file")));
}

// A download has no time-out, so a server that fell silent held it, and whatever waited on it, for ever.
TEST_F(HttpManagerThreadTest, ADownloadFailsWhenNothingArrivesForAWhileButNotWhenItIsSlow) {
    Service<RequestLimits>().stall = 500ms;
    const std::string slow(25, 's');
    server.SetReply("/silent", {.body = "never", .isSilent = true});
    server.SetReply("/headless", {.body = "never", .stallAfter = 2});
    // 25 bytes at 40 ms take about 1 s, twice the limit, but no single gap comes near it. The
    // limit is therefore on silence, not on the whole download.
    server.SetReply("/slow", {.body = slow, .byteInterval = 40ms});
    game.Run(R"(function download(from)
        http:downLoadFile(url .. from, data .. from, function(result) record(result.text) end, fail)
    end)");
    EXPECT_EQ(Answer("download('/slow')"), slow);
    for (const std::string path : {"/silent", "/headless"}) {
        EXPECT_EQ(Answer(fmt::format("download('{}')", path)), "fail");
        EXPECT_THAT(game.TakeErrors(),
                    ElementsAre(fmt::format("nothing arrived for 0.5 s\n url {}", server.Url(path))));
        // The failed download leaves neither its target nor a partial file. substr(1) drops the
        // slash.
        EXPECT_THAT(ListFiles(game.DataFolder()), Not(Contains(HasSubstr(path.substr(1))))) << path;
    }
    // A head that came a byte at a time was said to have sent nothing.
    server.SetReply(
        "/trickle",
        {.body = "never", .headers = "X-Long: " + slow + slow + "\r\n", .headByteInterval = 10ms});
    EXPECT_EQ(Answer("download('/trickle')"), "fail");
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(fmt::format("the head of the response did not end within 0.5 s\n "
                                        "url {}",
                                        server.Url("/trickle"))));
}

TEST_F(HttpManagerThreadTest, ProgressIsLoggedEachFrameUntilTheRequestIsDone) {
    server.SetReply("/slow", {.body = "12345678", .stallAfter = 3});
    game.Run("www = E.HttpRequest(url .. '/slow'); www:Send()");
    // The server stops after 3 of 8 bytes, so the progress holds still at 0.375, a value that a
    // float stores exactly.
    game.StepUntil("www.progress == 3 / 8");
    game.TakeInfos();
    game.Run("http:StartRoutine(http:ShowDownloadProgress(www))");
    game.Step();
    // One line comes from starting the routine and one from the frame after it.
    EXPECT_THAT(game.TakeInfos(), ElementsAre("Downloaded 37.5%", "Downloaded 37.5%"));

    server.Resume();
    game.StepUntil("www.isDone");
    game.TakeInfos();
    game.Run("http:StartRoutine(http:ShowDownloadProgress(www))");
    game.Step();
    // For a finished request the routine ends without logging, not even on its start.
    EXPECT_THAT(game.TakeInfos(), IsEmpty());
}

TEST(HttpManagerTest, ThereIsNoInstanceBeforeTheFirstWhichStays) {
    // A game of its own, since the fixture's scene already brings an HttpManager.
    TestGame game;
    EXPECT_THAT(game.ErrorOf("return Host.HttpManager.Instance"), HasSubstr("there is no HttpManager"));
    // first is the component, while second is an object that gets its own manager afterwards.
    game.Run("first, second = E.SceneObject():AddComponent('HttpManager'), E.SceneObject()");
    game.Run("second:AddComponent('HttpManager'); Host.LuaManager.LoadScene('Boot')");
    game.Step();
    // Neither the later manager nor the scene load displaces the first.
    EXPECT_EQ(game.Eval("Host.HttpManager.Instance == first"), "true");
}

} // namespace
} // namespace nox::test
