#pragma once

#include "engine/content/AssetKinds.h"
#include "engine/content/BundleSource.h"
#include "engine/content/Dependencies.h"
#include "engine/scene/Mailbox.h"

namespace nox {

/// Gives a new asset the name of its file, unless it has one.
std::shared_ptr<Object> NameAfterFile(std::shared_ptr<Object> made, const std::string& path);

/// The first half of one file's load, which is reading and decoding it. It is made on the main thread, and
/// done by the `Workers` or by whoever cannot wait for them.
class FileRead {
public:
    /// Throws when the file is of no known kind.
    FileRead(std::shared_ptr<BundleSource> bundle, std::string path);

    /// Hands it to the workers, once, and not before its bundle has arrived: until then, answers false, and
    /// the bundle's arrival hands it over. They pass over one that nobody holds any more; while they have too
    /// much to do, this thread reads it here. Main thread only.
    static bool Submit(const std::shared_ptr<FileRead>& read);

    /// Does the work, or waits for the thread that is doing it. Any thread may call it.
    void Finish();
    /// Runs `task` on the main thread once it is finished, in the `Mailbox`'s share of a later frame. Main
    /// thread only.
    void OnFinished(std::function<void()> task);
    bool IsFinished() const { return _isFinished; }

    /// The keys that the file refers to, once it has been submitted and is finished.
    const std::vector<std::string>& ReferredKeys() const { return _referredKeys; }

    /// Finishes, and does the second half. Throws what went wrong in either. Once, on the main thread.
    std::shared_ptr<Object> MakeAsset(const AssetSource& assets);

private:
    void Decode();

    const std::shared_ptr<BundleSource> _bundle;
    const std::string _path;
    const AssetDecoder _decoder;
    const KeyLister _lister;
    bool _isSubmitted = false;
    bool _waitsForBundle = false;

    std::mutex _mutex;
    std::atomic<bool> _isFinished = false;
    std::vector<std::string> _referredKeys;
    AssetMaker _maker;
    std::string _error;
    TasksWhenDone _onFinished;
};

} // namespace nox
