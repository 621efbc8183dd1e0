#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace nox {

/// The persistent key-value store. Every change replaces its file atomically, so a change that has
/// returned survives a kill; one that cannot be written throws and changes nothing. Main thread only.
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

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Change(const std::string& key, const std::optional<Value>& value);

    std::string _path;
    std::map<std::string, Value> _values;
};

} // namespace nox
