#pragma once

#include "engine/reflect/Described.h"

#include <string>

namespace nox {

/// What the running game is, where its files are, and the events of its life. Main thread only.
class Application {
public:
    static Application& Instance();

    std::string identifier;
    std::string version;
    /// The game as it ships, which is never written to.
    std::string packageFolder;
    /// The persistent data folder.
    std::string dataFolder;
    /// There is no window and no sound device.
    bool isHeadless = true;

    /// Ends the run after this frame.
    void Quit() { _wantsToQuit = true; }
    bool WantsToQuit() const { return _wantsToQuit; }

    /// These tell the components of every active object.
    static void NotifyPause(bool isPaused);
    static void NotifyFocus(bool hasFocus);
    static void NotifyLowMemory();
    static void NotifyQuit();

private:
    template <class Notify>
    static void Broadcast(const Notify& notify);

    bool _wantsToQuit = false;
};

NOX_DESCRIBED(Application);

} // namespace nox
