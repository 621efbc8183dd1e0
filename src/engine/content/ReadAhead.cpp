#include "engine/content/ReadAhead.h"

#include "engine/base/Error.h"
#include "engine/content/Content.h"
#include "engine/scene/Application.h"
#include "engine/scene/Mailbox.h"

#include <algorithm>

namespace nox {

bool ReadAhead::Advance() {
    for (const std::string& key : std::exchange(_newKeys, {}))
        Begin(key);
    for (const auto& read : _unfinished)
        FileRead::Submit(read);

    // Headless frames keep no time, so they wait for the disk, and a load takes as many in every run: it is
    // woken from here for each step of references, and by a worker only for a bundle that is still on its
    // way.
    const bool isHeadless = Application::Instance().isHeadless;
    std::erase_if(_unfinished, [&](const std::shared_ptr<FileRead>& read) {
        if (isHeadless && FileRead::Submit(read))
            read->Finish();
        else if (isHeadless && _wokenBy.insert(read.get()).second)
            read->OnFinished(_wake);
        if (!read->IsFinished())
            return false;
        AddKeys(read->ReferredKeys());
        _finished.push_back(read);
        return true;
    });

    const size_t left = _unfinished.size() + _newKeys.size();
    if (left == 0)
        return true;
    if (isHeadless && !_newKeys.empty())
        Mailbox::Main().Post(_wake);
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
                if (!Application::Instance().isHeadless)
                    _unfinished.back()->OnFinished(_wake);
            }
        } catch (const Error&) {
            continue;
        }
    }
}

} // namespace nox
