#pragma once

#include "support/Process.h"

namespace nox::test {

/// A Python game server on a free loopback port.
class GameServer : public Process {
public:
    /// Runs a script of the source tree, and waits until it listens.
    explicit GameServer(const std::string& script = "sample/server/game_server.py",
                        const std::vector<std::string>& arguments = {"0"});

    const std::string& Port() const { return _port; }
    std::string Url() const { return "ws://127.0.0.1:" + _port; }

    /// Waits until it has printed `text`, and throws after a minute. No frames run meanwhile.
    void Await(const std::string& text) const;

private:
    std::string _port;
};

} // namespace nox::test
