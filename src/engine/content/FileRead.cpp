#include "engine/content/FileRead.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/content/Asset.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <thread>

namespace nox {
namespace {

class LoadingThreads {
public:
    LoadingThreads() {
        for (std::jthread& thread : _threads)
            thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    void Add(std::weak_ptr<FileRead> read) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(read));
        _hasWork.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_hasWork.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
            const std::weak_ptr<FileRead> next = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            if (const auto read = next.lock())
                read->Finish();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<std::weak_ptr<FileRead>> _queue;
    // Two leave a phone's other cores to the frame.
    std::array<std::jthread, 2> _threads;
};

} // namespace

std::shared_ptr<Object> NameAfterFile(std::shared_ptr<Object> made, const std::string& path) {
    if (auto* asset = dynamic_cast<Asset*>(made.get()); asset && asset->name.empty())
        asset->name = std::filesystem::path(path).stem().string();
    return made;
}

FileRead::FileRead(std::shared_ptr<BundleSource> bundle, std::string path)
    : _bundle(std::move(bundle)), _path(std::move(path)), _decoder(AssetKinds::Instance().DecoderFor(_path)),
      _lister(Dependencies::Instance().ListerFor(_path)) {}

bool FileRead::Submit(const std::shared_ptr<FileRead>& read) {
    if (!read->_isSubmitted && !read->_bundle->IsDownloading()) {
        read->_isSubmitted = true;
        Service<LoadingThreads>().Add(read);
    }
    return read->_isSubmitted;
}

void FileRead::Finish() {
    const std::lock_guard lock(_mutex);
    if (_isFinished)
        return;
    try {
        Decode();
    } catch (const std::exception& error) {
        _error = error.what();
    }
    _isFinished = true;
}

void FileRead::Decode() {
    std::string bytes = _bundle->Open().Read(_path);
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
