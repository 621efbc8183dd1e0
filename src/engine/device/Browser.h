#pragma once

#include <string>

namespace nox {

/// Hands addresses to the user's browser. Main thread only.
class Browser {
public:
    static Browser& Instance();

    /// No shell sees the address, and a headless run only logs it. Throws for one that does not begin with a
    /// scheme; that no browser took it is logged.
    void Open(const std::string& url);

    const std::string& LastUrl() const { return _lastUrl; }

private:
    std::string _lastUrl;
};

} // namespace nox
