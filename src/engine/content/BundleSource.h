#pragma once

#include "engine/content/Bundle.h"
#include "engine/content/Locations.h"

#include <atomic>

namespace nox {

/// A bundle that has been located, and is opened by the first thread to need it. Any thread may use it.
class BundleSource {
public:
    /// One that comes from the web must have the given digest.
    BundleSource(LocatedFile file, std::string sha256) : _file(std::move(file)), _sha256(std::move(sha256)) {}

    bool IsDownloading() const { return _file.download && !_file.download->IsDone(); }
    /// Runs `task` on the main thread once the download is done, in the `Mailbox`'s share of a later frame.
    /// Main thread only, while it downloads.
    void OnArrived(std::function<void()> task) const { _file.download->OnDone(std::move(task)); }
    /// It may have arrived elsewhere since, so it should be located anew.
    bool HasFailed() const { return _hasFailed; }

    /// Waits for a download. A failure is an `Error` that names the file.
    const Bundle& Open();

private:
    const LocatedFile _file;
    const std::string _sha256;
    std::mutex _mutex;
    std::unique_ptr<Bundle> _bundle;
    std::atomic<bool> _hasFailed = false;
};

} // namespace nox
