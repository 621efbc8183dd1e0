#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/lua/Chunk.h"
#include "support/Frames.h"
#include "support/GameServer.h"
#include "support/TestGame.h"

#include "engine/web/WebSocketThread.h"
#include "net/WebSocketManager.h"

#include <csignal>
#include <cstdlib>
#include <fmt/ranges.h>

#include <map>

namespace nox::test {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr const char* SERVER = "tests/net/obedient_server.py";

class WebSocketManagerThreadTest : public testing::Test {
protected:
    WebSocketManagerThreadTest() {
        game.Run(R"(
            ws = Host.WebSocketManager.Instance
            ws:SetConnectCb(recorder('connect'))
            ws:SetRecvCb(recorder('receive'))
            ws:SetCloseCb(recorder('close'))
            ws:SetErrorCb(recorder('error'))
            function ask(name, payload, context) return ws:SendTars('S', name, payload or '', context) end)");
    }

    void StartConnecting(const std::string& url) { game.Run("ws:ConnectedToServer(" + ChunkText(url) + ")"); }

    void Connect(const std::string& url) {
        StartConnecting(url);
        EXPECT_THAT(Await(1), ElementsAre("connect true"));
    }

    /// Everything that the scripts have heard by the time they have heard this much.
    Lines Await(int count) {
        game.StepUntil(fmt::format("#trace >= {}", count));
        return game.TakeTrace();
    }

    /// What the scripts hear before the reply to a request made now.
    Lines Drain() {
        game.Run("ask('echo', 'drained')");
        game.StepUntil("#trace > 0 and trace[#trace]:find('drained')");
        Lines heard = game.TakeTrace();
        heard.pop_back();
        return heard;
    }

    /// One for "localhost", whose certificate is `folder / "certificate"`.
    static GameServer SecureServer(const TempFolder& folder) {
        const std::string certificate = folder / "certificate", key = folder / "key";
        EXPECT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                           "/CN=localhost", "-keyout", key, "-out", certificate})
                      .Wait(),
                  0);
        return GameServer(SERVER, {certificate, key});
    }

    void ExpectFailure(const std::string& reason) {
        EXPECT_THAT(Await(2), ElementsAre(AllOf(StartsWith("error "), HasSubstr(reason)), "close 1006 "));
        // A failure like the last, within a second, is counted rather than written.
        Log::WriteRepeatCounts(true);
        EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("[WebSocket] error ")));
        EXPECT_EQ(game.Eval("ws:State(), ws:IsConnected()"), "3 false");
    }

    GameServer server{SERVER, {}};
    TestGame game;
};

TEST_F(WebSocketManagerThreadTest, TheSampleServerRepliesAndPushes) {
    const GameServer sample;
    EXPECT_EQ(game.Eval("ws:State(), ws:IsConnected()"), "3 false");
    StartConnecting(sample.Url());
    EXPECT_EQ(game.Eval("ws:State(), ws:Disconnect()"), "0");
    EXPECT_THAT(Await(1), ElementsAre("connect true"));
    EXPECT_THAT(game.TakeInfos(), Contains("[WebSocket] Connect Success"));

    EXPECT_EQ(game.Eval(R"(ws:State(), ws:IsConnected(), ws:SendTars('Lobby', 'login', '{"name": "阿é"}'))"),
              "1 true 10000001");
    EXPECT_THAT(Await(2), ElementsAre(R"(receive Lobby login {"name": "阿é", "coins": 100} 0 10000001)",
                                      R"(receive  notice {"text": "Welcome, 阿é!"} 1 -1)"));

    game.Run("ws:Disconnect()");
    EXPECT_EQ(game.Eval("ws:State(), ws:IsConnected()"), "2 false");
    EXPECT_THAT(Await(1), ElementsAre("close 1000 "));
    EXPECT_EQ(game.Eval("ws:State()"), "3");
}

TEST_F(WebSocketManagerThreadTest, RequestsGoOutAsTheServerExpectsThem) {
    Connect(server.Url());
    game.Run("ask('hex', '{}', 'k,v')");
    EXPECT_THAT(Await(1), ElementsAre("receive S hex 0000002710052c3c420098968156015366036865787d0000027b7d8c"
                                      "98000106016b160176a80c 0 10000001"));

    game.Run(R"(
        ws:SetRecvCb(function(_, _, payload) record(#payload > 100 and #payload or payload) end)
        for _, context in ipairs({'a,b,c', 'a', '', 'a,,b,c', 'z,1,a,2,z,3'}) do ask('context', '', context) end
        ask('echo', ('x'):rep(3000000))
        ask('echo', 'a\xff\0b'))");
    EXPECT_THAT(Await(7), ElementsAre("{'a': 'b'}", "{}", "{}", "{'a': '', 'b': 'c'}", "{'z': '3', 'a': '2'}",
                                      "3000000", std::string("a\uFFFD\0b", 6)));

    Connect(server.Url() + "/raw");
    game.Run("ws:SendAsync('hé')");
    server.Await("got b'h\\xc3\\xa9'");
    server.Await("pinged");
}

// Names were made valid, but a stray byte of a payload or a message went out as it was.
TEST_F(WebSocketManagerThreadTest, WhatTheScriptsSendGoesOutAsValidUtf8) {
    Connect(server.Url());
    game.Run(R"(ask('hex', 'a\xff\xc3b'))");
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("61efbfbdefbfbd62")));

    Connect(server.Url() + "/raw");
    game.Run(R"(ws:SendAsync('a\xff\xc3b'))");
    server.Await(R"(got b'a\xef\xbf\xbd\xef\xbf\xbdb')");
}

// A request made offline waited for ever, and a later connection's reply to its id was delivered as its own.
TEST_F(WebSocketManagerThreadTest, ARequestIsCountedEvenIfRefusedOrUnsentButOnlyASentOneWaits) {
    EXPECT_THAT(game.ErrorOf("ws:SendTars('', 'f', '{}')"), HasSubstr("servantName can not is null"));
    EXPECT_THAT(game.ErrorOf("ws:SendTars('S', nil, '{}')"), HasSubstr("funcName can not is null"));
    EXPECT_THAT(game.ErrorOf("ws:SendTars('S', 'f', nil)"), HasSubstr("jsonData"));
    EXPECT_EQ(game.Eval("ask('echo'), ws:SendAsync('lost')"), "10000004");

    Connect(server.Url());
    // A reply of version 1 to that request.
    game.Run("ask('binary', '00000000 1001 2c 3200989684 4c 5c 6d00000121 780c')");
    EXPECT_THAT(Drain(), IsEmpty());

    const std::string unanswered = game.Eval("ask('ignore')");
    Connect(server.Url());
    game.Run("ask('answer', '" + unanswered + " late')");
    EXPECT_THAT(Drain(), IsEmpty());
    // The second line comes within a second of the first, and so is counted until the end.
    game.Stop();
    constexpr std::string_view unmatched = "返回协议找不到对应的请求协议 requestId: ";
    EXPECT_EQ(Tally(game.TakeErrors()),
              (std::map<std::string, int>{{fmt::format("{}10000004", unmatched), 1},
                                          {fmt::format("{}{}", unmatched, unanswered), 1}}));
}

// A million requests made offline took the game from 27 to 800 MiB for good, and as many to a server that
// never answered, to a gigabyte.
TEST_F(WebSocketManagerThreadTest, WhatWaitsForAReplyHasABound) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    game.Run("collectgarbage('collect')");
    ResetPeakMemory();
    const double steady = MemoryFigure("VmRSS");
    game.Run("for _ = 1, 200000 do ask('echo', '{}') end");
    EXPECT_LE(MemoryFigure("VmHWM") - steady, 8 * 1024) << "KiB";
#endif
    Connect(server.Url());
    const size_t most = WebSocketManager::MAX_WAITING_REQUESTS;
    game.Run(fmt::format("for _ = 1, {} do ask('ignore') end", most));
    EXPECT_THAT(game.ErrorOf("ask('echo')"),
                HasSubstr(fmt::format("not sent: {} requests wait for their replies", most)));
    // Each connection has its own.
    Connect(server.Url());
    EXPECT_THAT(Drain(), IsEmpty());
}

TEST_F(WebSocketManagerThreadTest, ABadMessageCostsAtMostOneErrorLine) {
    const std::pair<const char*, std::string> cases[] = {
        {"'text', 'hello'", ""},
        {"'binary', '00000000 1004 2001 3c 4c 5600 660166 7d000c 8c 980c a80c'", ""},
        {"'binary', ''", "Decode namespace must include size head"},
        {"'binary', '000000'", "Decode namespace must include size head"},
        {"'binary', '00000000 1005 2600'", "type mismatch."},
        {"'binary', '00000000 1005 2c 3200'", "the data ends in the middle of a value"},
        {"'binary', '00000000 1005 2001 3c 4c 5600 660166 7d000c 8c 980c'", "require field not exist."},
        {"'binary', '00000000 1005 2c 3c 4c 5c 69027fffffff'", "require field not exist."},
        {"'binary', '00000000' .. ('0a'):rep(500000)", "require field not exist."},
    };
    std::map<std::string, int> failures;
    Connect(server.Url());
    for (const auto& [arguments, error] : cases) {
        game.Run(fmt::format("ask({})", arguments));
        EXPECT_THAT(Drain(), IsEmpty()) << arguments;
        if (!error.empty())
            ++failures[error];
    }
    // Those like the one before within a second are counted rather than written, until the end.
    game.Stop();
    const Lines errors = game.TakeErrors();
    EXPECT_EQ(Tally(errors), failures);
    EXPECT_LE(errors.size(), 7);
}

// Three seconds of messages that failed to decode wrote millions of lines, and froze the game meanwhile.
TEST_F(WebSocketManagerThreadTest, AFloodOfBadMessagesCostsALineASecond) {
    Connect(server.Url());
    const auto start = std::chrono::steady_clock::now();
    game.Run("ask('repeat', '20000 00000000'); ask('repeat', '1000 000000')");
    EXPECT_THAT(Drain(), IsEmpty());
    game.Stop();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    const Lines errors = game.TakeErrors();
    EXPECT_EQ(Tally(errors), (std::map<std::string, int>{{"require field not exist.", 20000},
                                                         {"Decode namespace must include size head", 1000}}));
    EXPECT_LE(errors.size(), 2 * (seconds.count() + 3)) << fmt::format("{}", fmt::join(errors, "\n"));
}

// A push whose context held 200,000 small entries raised the peak by 25 times its size, for maps that the
// channel then dropped.
TEST_F(WebSocketManagerThreadTest, AFrameCostsAtMostFourTimesItsSize) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers hold freed memory back";
#endif
    const TempFolder folder;
    const std::string frame = PushFrame("{}", ManySmallEntries(200'000));
    WriteWholeFile(folder / "frame", frame);
    Connect(server.Url());
    game.Run("ws:SetRecvCb(function(_, name, payload) record(name, payload) end); collectgarbage('collect')");
    ResetPeakMemory();
    const double steady = MemoryFigure("VmRSS");
    game.Run("ask('file', " + ChunkText(folder / "frame") + ")");
    EXPECT_THAT(Await(1), ElementsAre("push {}"));
    EXPECT_LE((MemoryFigure("VmHWM") - steady) * 1024, 4.0 * static_cast<double>(frame.size()));
}

TEST_F(WebSocketManagerThreadTest, AnErrorInAScriptsFunctionIsLoggedAndEventsGoOn) {
    game.Run(R"(
        for _, name in ipairs({'Connect', 'Recv', 'Close', 'Error'}) do
            ws['Set' .. name .. 'Cb'](ws, function() record(name); error('in ' .. name) end)
        end)");
    StartConnecting(server.Url());
    Await(1);
    game.Run("ask('echo'); ask('echo')");
    EXPECT_THAT(Await(2), ElementsAre("Recv", "Recv"));
    game.Run("ask('drop')");
    EXPECT_THAT(Await(2), ElementsAre("Error", "Close"));
    Log::WriteRepeatCounts(true);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("in Connect"), HasSubstr("in Recv"), StartsWith("[WebSocket] error "),
                            HasSubstr("in Error"), HasSubstr("in Close"),
                            StartsWith("1 more like it, the last: test:3: in Recv")));
}

TEST_F(WebSocketManagerThreadTest, AScriptCanReconnectFromItsCloseFunction) {
    Connect(server.Url());
    game.Run("ws:SetCloseCb(function(...) record(...); ws:ConnectedToServer('" + server.Url() + "') end)");
    game.Run("ask('close')");
    EXPECT_THAT(Await(2), ElementsAre("4000 bye", "connect true"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("[WebSocket] close bye"));
    EXPECT_THAT(Drain(), IsEmpty());
}

// A server that dropped every connection at once, with the scripts connecting again from their close
// function, wrote 116,000 lines in 10 s: "Connect Success", "close" and "error End of file" for each.
TEST_F(WebSocketManagerThreadTest, AServerThatDropsEveryConnectionCostsAFewLinesASecond) {
    const std::string url = ChunkText(server.Url() + "/dropped");
    game.Run("opens = 0; ws:SetConnectCb(function() opens = opens + 1 end); ws:SetErrorCb(nil)");
    game.Run("ws:SetCloseCb(function() ws:ConnectedToServer(" + url + ") end)");
    const auto start = std::chrono::steady_clock::now();
    game.Run("ws:ConnectedToServer(" + url + ")");
    game.StepUntil("opens >= 1000");
    game.Stop();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    Lines lines;
    for (const Lines& level : {game.TakeInfos(), game.TakeWarnings(), game.TakeErrors()})
        std::ranges::copy_if(level, std::back_inserter(lines),
                             [](const std::string& line) { return line.find("[WebSocket]") != line.npos; });
    EXPECT_GE(Tally(lines)["[WebSocket] Connect Success"], 1000);
    EXPECT_LE(lines.size(), 3 * (seconds + 2)) << fmt::format("{}", fmt::join(lines, "\n"));
}

TEST_F(WebSocketManagerThreadTest, AReplacedConnectionIsClosedAndSaysNoMore) {
    StartConnecting(server.Url() + "/stall");
    server.Await("stalling");
    // This one is open on the network, with a push on its way, but no frame has told the scripts yet.
    StartConnecting(server.Url() + "/greet");
    server.Await("greeted");
    Connect(server.Url() + "/first?a=1");
    game.Run("ask('print', 'last words')");
    Connect(server.Url());

    server.Await("closed /greet");
    server.Await("closed /first?a=1 1000");
    EXPECT_THAT(server.Output(), HasSubstr("last words"));
    EXPECT_THAT(Drain(), IsEmpty());
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());

    for (const char* url :
         {"nil", "'127.0.0.1'", "'http://127.0.0.1'", "'ws://'", "'ws://127.0.0.1/\\r\\nA: b'"})
        EXPECT_THAT(game.ErrorOf(fmt::format("ws:ConnectedToServer({})", url)), HasSubstr("malformed URL"))
            << url;
    server.Await("closed / 1000");
}

// A server that broke the protocol and then held the socket kept the connection open, as far as the scripts
// could tell, for as long as it liked.
TEST_F(WebSocketManagerThreadTest, AServerThatBreaksTheProtocolIsLeftAtOnce) {
    const std::pair<const char*, const char*> lies[] = {
        {"828100000000ff", "masked"},
        {"c200", "reserved bits"},
        {"827f0000000008000001", "over 128 MiB"},
    };
    for (const auto& [frame, cause] : lies) {
        Connect(server.Url());
        game.Run(fmt::format("ask('lie', '{}')", frame));
        ExpectFailure(cause);
    }
}

// Pings went out, but a server that answered none of them, or a frame that promised 127 MiB and then nothing,
// left the scripts waiting for ever.
TEST_F(WebSocketManagerThreadTest, AServerThatAnswersNoPingsIsLost) {
    Service<GameServerPings>().interval = 50ms;
    const auto pongs = [&] {
        const std::string output = server.Output();
        int count = 0;
        for (size_t at = output.find("pinged"); at != std::string::npos; at = output.find("pinged", at + 1))
            ++count;
        return count;
    };
    Connect(server.Url());
    game.StepUntil([&] { return pongs() >= 6; });
    EXPECT_EQ(game.Eval("ws:State()"), "1");

    game.Run("ask('deafen')");
    server.Await("deaf");
    ExpectFailure("none of the last three pings");

    Connect(server.Url());
    game.Run("ask('lie', '827f0000000007f00000')");
    ExpectFailure("none of the last three pings");
}

// A server that stopped reading took the game to gigabytes as the scripts went on sending, and the connection
// stayed open, over ws and wss alike: the pings waited behind the blocked write, and were never counted.
TEST_F(WebSocketManagerThreadTest, AServerThatStopsReadingCostsLittleAndIsLost) {
    // Three pings outlast the sends that fill the sockets and the bound, even on an emulated machine, where a
    // send of 1 MiB takes a tenth of a second.
    Service<GameServerPings>().interval = 2s;
    const TempFolder folder;
    const GameServer secure = SecureServer(folder);
    setenv("SSL_CERT_FILE", (folder / "certificate").c_str(), 1);
    const ScopeExit distrust([] { unsetenv("SSL_CERT_FILE"); });
    game.Run(R"(
        message = ('x'):rep(1 << 20)
        -- More than the bound and what the sockets hold at once, so that the writes stall at once.
        function send()
            for _ = 1, 64 do
                local sent, why = pcall(ws.SendAsync, ws, message)
                refusal = refusal or why
            end
        end)");
    const std::pair<std::string, const GameServer*> servers[] = {
        {server.Url(), &server}, {"wss://localhost:" + secure.Port(), &secure}};
    for (const auto& [url, deaf] : servers) {
        SCOPED_TRACE(url);
        Connect(url);
        game.Run("collectgarbage('collect')");
        ResetPeakMemory();
        [[maybe_unused]] const double steady = MemoryFigure("VmRSS");
        // Sent behind the request to stop reading, before a ping could find the server deaf, however slowly
        // this machine runs.
        game.Run("refusal = nil; ask('deafen'); send()");
        deaf->Await("deaf");
        game.StepUntil([&] { return game.Eval("#trace") != "0"; });
        EXPECT_THAT(game.Eval("refusal"),
                    HasSubstr("not sent: 16 MiB sent before still wait for the server"));
        ExpectFailure("read nothing of what was sent for as long as three pings take");
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        EXPECT_LE((MemoryFigure("VmHWM") - steady) * 1024, 3.0 * WebSocketConnection::MAX_QUEUED_BYTES);
#endif
    }
}

// A long upload holds up the pings behind it, but it is moving, and the server has not been lost.
TEST_F(WebSocketManagerThreadTest, ALongUploadThatMovesIsNotLost) {
    Service<GameServerPings>().interval = 50ms;
    Connect(server.Url());
    game.Run("ask('sip')");
    // It lasts many pings, and is little enough for an emulated server to read within the time a test waits.
    const size_t size = 4 << 20;
    game.Run(fmt::format("ask('measure', ('x'):rep({}))", size));
    server.Await(fmt::format("measured {}", size));
    EXPECT_THAT(Drain(), IsEmpty());
    EXPECT_EQ(game.Eval("ws:State()"), "1");
}

TEST_F(WebSocketManagerThreadTest, AFailedConnectionGivesAnErrorAndThenAClose) {
    StartConnecting(server.Url() + "/forbidden");
    ExpectFailure("declined");

    Connect(server.Url());
    game.Run("ask('wire', '8300')");
    ExpectFailure("opcode");

    server.Kill(SIGKILL);
    server.Wait();
    StartConnecting(server.Url());
    ExpectFailure("refused");
}

TEST_F(WebSocketManagerThreadTest, ASecureServerNeedsATrustedCertificateForItsName) {
    const TempFolder folder;
    const std::string certificate = folder / "certificate";
    const GameServer secure = SecureServer(folder);

    StartConnecting("wss://localhost:" + secure.Port());
    ExpectFailure("self-signed certificate");

    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    const ScopeExit distrust([] { unsetenv("SSL_CERT_FILE"); });
    StartConnecting("wss://127.0.0.1:" + secure.Port());
    ExpectFailure("mismatch");

    Connect("wss://localhost:" + secure.Port());
    EXPECT_THAT(Drain(), IsEmpty());
    game.Run("ask('close')");
    EXPECT_THAT(Await(1), ElementsAre("close 4000 bye"));
}

TEST_F(WebSocketManagerThreadTest, TheApplicationEndsWhateverTheConnectionIsDoing) {
    Connect(server.Url() + "/open");
    game.Run("ask('print', 'last words')");
    game.Restart();
    server.Await("last words");
    server.Await("closed /open 1001");

    game.Run("ws = Host.WebSocketManager.Instance");
    StartConnecting(server.Url() + "/stall");
    server.Await("stalling");
    game.Restart();

    game.Run("ws = Host.WebSocketManager.Instance");
    StartConnecting(server.Url());
    game.StepUntil("ws:IsConnected()");
    game.Run("ws:SendTars('S', 'deafen', '')");
    server.Await("deaf");
    game.Run("ws:SendAsync(('x'):rep(20000000))");
    game.Stop();
}

} // namespace
} // namespace nox::test
