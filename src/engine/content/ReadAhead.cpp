#include "engine/content/ReadAhead.h"

#include "engine/base/Error.h"
#include "engine/content/Content.h"
#include "engine/scene/Application.h"

#include <algorithm>

namespace nox {

bool ReadAhead::Advance() {
    for (const std::string& key : std::exchange(_newKeys, {}))
        Begin(key);
    for (const auto& read : _unfinished)
        FileRead::Submit(read);

    std::erase_if(_unfinished, [this](const std::shared_ptr<FileRead>& read) {
        // Headless frames keep no time, so they wait for the disk, and a load takes as many in every run: the
        // wake that this posts comes in the next.
        if (Application::Instance().isHeadless && FileRead::Submit(read))
            read->Finish();
        if (!read->IsFinished())
            return false;
        AddKeys(read->ReferredKeys());
        _finished.push_back(read);
        return true;
    });

    const size_t left = _unfinished.size() + _newKeys.size();
    if (left == 0)
        return true;
    const auto done = static_cast<float>(_finished.size());
    _progress = std::max(_progress, done / (done + static_cast<float>(left)));
    return false;
}

void ReadAhead::AddKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (_seenKeys.insert(key).second)
            _newKeys.push_back(key);
    }
}

void ReadAhead::Begin(std::string_view key) {
    Content& content = Content::Instance();
    for (const Catalog::Entry& entry : Content::EntriesBehind(key)) {
        try {
            if (auto asset = content.FindLoaded(entry)) {
                _assets.push_back(std::move(asset));
            } else {
                _unfinished.push_back(content.ReadOf(entry));
                _unfinished.back()->OnFinished(_wake);
            }
        } catch (const Error&) {
            continue;
        }
    }
}

} // namespace nox
