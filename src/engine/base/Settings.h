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
    /// The longest text that a key holds, and the longest file of the whole store, in bytes.
    static constexpr size_t MAX_TEXT = size_t(1) << 20;
    static constexpr size_t MAX_FILE = size_t(4) << 20;

    static Settings& Instance();

    /// Reads the store kept at `path`. A damaged one, or one longer than `MAX_FILE`, is logged and starts
    /// empty; a value that is neither a text nor a 32-bit whole number is logged and passed over.
    void Open(std::string path);

    bool Has(const std::string& key) const { return Find(key) != nullptr; }

    /// `fallback` when the key is absent or holds the other kind of value.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetText(const std::string& key, const std::string& fallback = "") const;

    // A key or a text that is not UTF-8 is kept with U+FFFD in place of each ill-formed sequence, as the file
    // can hold only UTF-8. A text longer than `MAX_TEXT`, or a change after which the file would be longer
    // than `MAX_FILE`, throws an `ArgumentError` and changes nothing.

    void SetInt(const std::string& key, int value) { Change(key, value, Saving::Later); }
    void SetText(const std::string& key, const std::string& value) { Change(key, value, Saving::Later); }
    void Delete(const std::string& key) { Change(key, std::nullopt, Saving::Later); }

    /// For a change that the next start must find: saves it with every change before it, or else throws why
    /// it cannot and changes nothing.
    void SetTextSaved(const std::string& key, const std::string& value) { Change(key, value, Saving::Now); }
    void DeleteSaved(const std::string& key) { Change(key, std::nullopt, Saving::Now); }

private:
    using Value = std::variant<int, std::string>;
    enum class Saving { Later, Now };

    const Value* Find(const std::string& key) const;
    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Change(const std::string& key, std::optional<Value> value, Saving saving);
    void Put(const std::string& key, const std::optional<Value>& value);
    std::string Text() const;
    void Save(const std::string& text);

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    /// Why the file does not hold the values; empty when it does.
    std::string _unsaved;
};

} // namespace nox
