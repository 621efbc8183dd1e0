/*
 * Starts a Python script as a child process and learns from its printed output which port it took.
 * The constructor returns only once that port is known, so the address is usable from then on.
 */
#include "support/GameServer.h"

#include "engine/base/Error.h"
#include "support/Paths.h"

#include <chrono>
#include <thread>

namespace nox::test {
namespace {

// The script goes before the caller's arguments, so that it receives them as its own. The -B keeps
// Python from writing bytecode files into the source tree.
std::vector<std::string> Command(const std::string& script, std::vector<std::string> arguments) {
    // Debian's websockets package is for this interpreter, which may not be the first on the path.
    arguments.insert(arguments.begin(), {"/usr/bin/python3", "-B", SourcePath(script)});
    return arguments;
}

} // namespace

GameServer::GameServer(const std::string& script, const std::vector<std::string>& arguments)
    : Process(Command(script, arguments)) {
    const std::string announcement = "listening on port ";
    Await(announcement);
    // The number may arrive in pieces, so its line must end before it is read. This relies on the
    // announcement being the first line printed.
    Await("\n");
    const std::string output = Output();
    _port = std::to_string(std::stoi(output.substr(output.find(announcement) + announcement.size())));
}

void GameServer::Await(const std::string& text) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // The whole output is searched each time, so text printed before the call counts too.
    while (Output().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("the server never printed \"{}\", but:\n{}", text, Output());
        std::this_thread::sleep_for(2ms);
    }
}

} // namespace nox::test
