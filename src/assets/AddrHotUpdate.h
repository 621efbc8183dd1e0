#pragma once

#include "engine/content/Locations.h"

#include <string>

namespace nox {

/// The hot update: it runs downloaded content in place of what the game shipped with. Whenever the process
/// dies, the next start finds wholly the old content or wholly the new. All instances share one state. Main
/// thread only.
class AddrHotUpdate : public Object {
    NOX_CLASS(AddrHotUpdate, Object);

public:
    /// Gets "complete" or "none", once, and never inside the call that starts the flow. What it raises is
    /// logged, and the flow goes on; so is what `OnProgress` raises.
    using OnComplete = Callback<void(std::string_view)>;
    /// Gets fractions from 0 to 1 that never decrease.
    using OnProgress = Callback<void(double)>;

    static constexpr bool isOpen = true;

    static AddrHotUpdate& Instance();

    /// The start hook. It runs before the Lua host's, which would otherwise find no scripts.
    static void start() { SetInternalIdTransform(); }
    /// Cleans up after an upgrade of the application or applies a pending update, installs the two hooks
    /// and starts the catalog.
    static void SetInternalIdTransform();

    /// Applies a pending silent update. Unless `isInit`, also takes up its catalog and restarts Lua. Answers
    /// whether there was one and all went well.
    static bool ExecuteSlient(bool isInit);

    /// Updates while the player waits; then, if there is an `onComplete`, restarts Lua.
    void DoDownLoad(const std::string& url, OnComplete onComplete, OnProgress onProgress);

    // These two begin with a file list, and when that cannot be fetched they answer "none".

    /// Downloads an update beside the running game, and leaves it pending.
    void DoSlientDownload(const std::string& url, OnComplete onComplete, OnProgress onProgress);
    /// Downloads bundles that the starting catalog names but the game did not ship with.
    void DoDownloadSubPackage(const std::string& url, int index, OnComplete onComplete,
                              OnProgress onProgress);

    static std::string MyCustomTransform(const Location& location);
    static void EditWebRequestURL(HttpRequest& request);

    /// The folder of the applied updates.
    static std::string GetAddressWritePath();
    /// The staging folder.
    static std::string GetAddressWriteTempPath();
    /// The folder of the shipped bundles, followed by "/".
    static std::string GetAddressLoadPath();
    std::string GetContentRuntimePath(bool isWWw = false) const;
};

} // namespace nox
