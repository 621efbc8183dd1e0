/*
 * Reads one file from its bundle and decodes it into a maker, on a worker or on whichever thread
 * calls Finish first; MakeAsset then runs that maker on the main thread. Queued tasks hold the
 * read weakly, so dropping it cancels work that has not begun.
 */
#include "engine/content/FileRead.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/content/Asset.h"
#include "engine/scene/Workers.h"

#include <filesystem>

namespace nox {

std::shared_ptr<Object> NameAfterFile(std::shared_ptr<Object> made, const std::string& path) {
    if (auto* asset = dynamic_cast<Asset*>(made.get()); asset && asset->name.empty())
        asset->name = std::filesystem::path(path).stem().string();
    return made;
}

FileRead::FileRead(std::shared_ptr<BundleSource> bundle, std::string path)
    : _bundle(std::move(bundle)), _path(std::move(path)), _decoder(AssetKinds::Instance().DecoderFor(_path)),
      _lister(Dependencies::Instance().ListerFor(_path)) {}

bool FileRead::Submit(const std::shared_ptr<FileRead>& read) {
    if (read->_isSubmitted)
        return true;
    if (read->_bundle->IsDownloading()) {
        // Submit may be called again during the download, and the flag keeps it from registering a
        // second callback.
        if (!std::exchange(read->_waitsForBundle, true))
            read->_bundle->OnArrived([weak = std::weak_ptr(read)] {
                if (const auto waiting = weak.lock())
                    Submit(waiting);
            });
        return false;
    }
    // Has to be set before the hand-over, since Decode looks at it, perhaps on another thread.
    read->_isSubmitted = true;
    Workers::Instance().AddOrRun([weak = std::weak_ptr(read)] {
        if (const auto submitted = weak.lock())
            submitted->Finish();
    });
    return true;
}

void FileRead::Finish() {
    {
        // A second caller blocks here until the first is done, and then finds the work finished.
        const std::lock_guard lock(_mutex);
        if (_isFinished)
            return;
        try {
            Decode();
        } catch (const std::exception& error) {
            // Kept as text until MakeAsset throws it on the main thread.
            _error = error.what();
        }
        _isFinished = true;
    }
    _onFinished.Done();
}

void FileRead::OnFinished(std::function<void()> task) {
    _onFinished.Add(std::move(task));
}

void FileRead::Decode() {
    std::string bytes = _bundle->Open().Read(_path);
    // A read that was never submitted skips this extra parse. It must precede the decoder, which
    // takes the bytes away.
    if (_lister && _isSubmitted)
        _lister(JsonValue::Parse(bytes, _path), _referredKeys);
    _maker = _decoder({_path, std::move(bytes)});
}

std::shared_ptr<Object> FileRead::MakeAsset(const AssetSource& assets) {
    Finish();
    if (!_maker)
        throw Error(_error);
    // Taken out, so that a loading thread is never the last to hold an asset that has been in use.
    const AssetMaker maker = std::exchange(_maker, nullptr);
    return NameAfterFile(maker(assets), _path);
}

} // namespace nox
