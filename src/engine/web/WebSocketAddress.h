#pragma once

#include <string>

namespace nox {

/// The parts of a "ws" or "wss" URL.
struct WebSocketAddress {
    /// Throws `ArgumentError` for any other text.
    static WebSocketAddress Parse(const std::string& url);

    bool isSecure = false;
    /// A name or a number, without brackets.
    std::string host;
    std::string port;
    /// The host and port as the URL has them.
    std::string authority;
    /// The path and the query.
    std::string target;
};

} // namespace nox
