#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace nox {

/// The persistent key-value store. Every change replaces its file atomically, so a change that has been
/// saved survives a kill. One that cannot be written, on a full or read-only disk, is kept for the run, with
/// one warning that says why, and the next change that can be written saves them all. Main thread only.
class Settings {
public:
    static Settings& Instance();

    /// Reads the store kept at `path`. A damaged one is logged and starts empty.
    void Open(std::string path);

    bool Has(const std::string& key) const { return _values.contains(key); }

    /// `fallback` when the key is absent or holds the other kind of value.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetText(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value) { Change(key, value); }
    void SetText(const std::string& key, const std::string& value) { Change(key, value); }
    void Delete(const std::string& key) { Change(key, std::nullopt); }

    /// For a change that the next start must find: throws why the file is behind the values, if it is.
    void RequireSaved() const;

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Change(const std::string& key, const std::optional<Value>& value);
    void Save();

    std::string _path;
    std::map<std::string, Value> _values;
    /// Why the file does not hold the values; empty when it does.
    std::string _unsaved;
};

} // namespace nox
