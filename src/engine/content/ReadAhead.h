#pragma once

#include "engine/content/FileRead.h"

#include <unordered_set>

namespace nox {

/// Has the workers read the files of some keys, and those that they refer to, and holds the outcome for the
/// load to find. What fails here is left for the load to report. Main thread only.
class ReadAhead {
public:
    /// `wake` is run on the main thread, through the `Mailbox`, each time that a file it waits for is read.
    ReadAhead(const std::vector<std::string>& keys, std::function<void()> wake) : _wake(std::move(wake)) {
        AddKeys(keys);
    }

    /// Goes on as far as what has been read allows. Answers whether everything has been read; until then, a
    /// later wake calls for it again.
    bool Advance();

    /// The share of the files known so far that have been read. It never decreases.
    float Progress() const { return _progress; }

private:
    void AddKeys(const std::vector<std::string>& keys);
    void Begin(std::string_view key);

    const std::function<void()> _wake;
    std::vector<std::string> _newKeys;
    std::unordered_set<std::string> _seenKeys;
    std::vector<std::shared_ptr<FileRead>> _unfinished;
    std::vector<std::shared_ptr<FileRead>> _finished;
    /// Those that wake it once they are finished, in a headless run.
    std::unordered_set<const FileRead*> _wokenBy;
    /// Those that were loaded already, and must stay so.
    std::vector<std::shared_ptr<Object>> _assets;
    float _progress = 0;
};

} // namespace nox
