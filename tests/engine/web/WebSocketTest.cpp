#include "engine/web/WebSocket.h"
#include "net/UniPacket.h"
#include "support/Frames.h"
#include "support/GameServer.h"
#include "support/TestGame.h"

#include <chrono>
#include <numeric>

namespace nox::test {
namespace {

using namespace std::chrono_literals;

constexpr int PUSH_COUNT = 256;
constexpr size_t PUSH_SIZE = size_t{1} << 20;

std::string Request(std::string_view function, std::string_view payload) {
    TarsUniPacket request;
    request.ServantName() = "S";
    request.FuncName() = function;
    request.setTarsVersion(5);
    request.setTarsBuffer(ToByteArray(payload));
    return request.Encode();
}

/// The number that the obedient server's flood gives each push, in front of its filling.
int NumberOf(std::string_view push) {
    const size_t filling = push.find('x');
    return std::stoi(std::string(push.substr(filling - 8, 8)));
}

// A server that sent faster than the game took what it sent took the process to gigabytes and out of memory.
TEST(WebSocketThreadTest, AFloodIsHeldBackByTcpAndArrivesWholeAndInOrder) {
    const GameServer server("tests/net/obedient_server.py", {});
    TestGame game;
    const auto socket = std::make_shared<WebSocket>(server.Url());
    bool isOpen = false, isClosed = false;
    std::vector<int> numbers;
    socket->onOpened = [&](WebSocket&) { isOpen = true; };
    // A game that takes a while over each, as one does.
    socket->onBinary = [&](WebSocket&, std::string_view push) {
        numbers.push_back(NumberOf(push));
        WorkFor(5ms);
    };
    socket->onClosed = [&](WebSocket&, uint16_t, std::string_view) { isClosed = true; };
    socket->pingInterval = 20ms;
    socket->Open();
    game.StepUntil([&] { return isOpen; });

    ResetPeakMemory();
    [[maybe_unused]] const double steady = MemoryFigure("VmRSS");
    socket->Send(Request("flood", fmt::format("{} {}", PUSH_COUNT, PUSH_SIZE)));
    int frames = 0;
    game.StepUntil([&] { return ++frames, numbers.size() == PUSH_COUNT || isClosed; });
    server.Await("flooded");
    EXPECT_FALSE(isClosed);
    std::vector<int> expected(PUSH_COUNT);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers, expected);
    const size_t oneMore = PUSH_SIZE + 64 + WebSocketReport::MESSAGE_COST;
    EXPECT_LE(socket->PeakHeld(), WebSocketConnection::MAX_HELD_BYTES + oneMore);
    // Each frame had time for one.
    EXPECT_GE(frames, PUSH_COUNT);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // What is held, a message that is being read and one that is being raised.
    EXPECT_LE((MemoryFigure("VmHWM") - steady) * 1024, 2.0 * WebSocketConnection::MAX_HELD_BYTES);
#endif
    socket->Close();
    game.StepUntil([&] { return isClosed; });
}

} // namespace
} // namespace nox::test
