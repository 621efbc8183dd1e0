#pragma once

#include "engine/content/AssetKinds.h"
#include "engine/content/BundleSource.h"
#include "engine/content/Dependencies.h"

namespace nox {

/// Gives a new asset the name of its file, unless it has one.
std::shared_ptr<Object> NameAfterFile(std::shared_ptr<Object> made, const std::string& path);

/// The first half of one file's load, which is reading and decoding it. It is made on the main thread, and
/// done by the loading threads or by whoever cannot wait for them.
class FileRead {
public:
    /// Throws when the file is of no known kind.
    FileRead(std::shared_ptr<BundleSource> bundle, std::string path);

    /// Hands it to the loading threads, once, and not before its bundle has arrived. Answers whether they
    /// have it. They pass over one that nobody holds any more. Main thread only.
    static bool Submit(const std::shared_ptr<FileRead>& read);

    /// Does the work, or waits for the thread that is doing it. Any thread may call it.
    void Finish();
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

    std::mutex _mutex;
    std::atomic<bool> _isFinished = false;
    std::vector<std::string> _referredKeys;
    AssetMaker _maker;
    std::string _error;
};

} // namespace nox
