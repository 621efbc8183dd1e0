/*
 * Keeps the settings in a map in memory and writes the whole map out as one JSON object after a
 * change. `Open` fills the map and sets the path, so it comes before the first change. The setters
 * go through `Change`, which puts the value in the map, builds the file's text from it, and
 * restores the old value if that text is too long or a save that must succeed fails. `_unsaved`
 * carries a failed write over to the next change.
 */
#include "engine/base/Settings.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace nox {
namespace {

// Lookup and storage both go through this, so an ill-formed key still finds what was stored under
// it.
std::string ValidKey(const std::string& key) {
    return IsValidUtf8(key) ? key : ToValidUtf8(key);
}

constexpr size_t MiB(size_t bytes) {
    return bytes >> 20;
}

/// A key as an error names it.
std::string Named(const std::string& key) {
    constexpr size_t LONGEST = 100;
    return key.size() <= LONGEST ? fmt::format("\"{}\"", key) : fmt::format("a key of {} bytes", key.size());
}

} // namespace

Settings& Settings::Instance() {
    return Service<Settings>();
}

void Settings::Open(std::string path) {
    _path = std::move(path);
    _values.clear();
    _unsaved.clear();
    if (!IsFile(_path))
        return;
    try {
        if (std::filesystem::file_size(FilePath(_path)) > MAX_FILE)
            throw Error("{} is longer than {} MiB", _path, MiB(MAX_FILE));
        for (const auto& [key, value] : JsonValue::Parse(ReadWholeFile(_path), _path).Members()) {
            // Caught for each entry, so that one bad value costs only itself; an error outside
            // this drops the whole store.
            try {
                if (value.IsText()) {
                    _values[key] = value.AsText();
                    continue;
                }
                const int64_t number = value.AsInteger();
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                    value.Fail("expected a whole number of 32 bits");
                _values[key] = static_cast<int>(number);
            } catch (const Error& error) {
                Log::Warning("the settings pass over a value: {}", error.what());
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("the settings start empty: {}", error.what());
        _values.clear();
    }
}

const Settings::Value* Settings::Find(const std::string& key) const {
    const auto entry = _values.find(ValidKey(key));
    return entry == _values.end() ? nullptr : &entry->second;
}

template <class T>
T Settings::Get(const std::string& key, const T& fallback) const {
    const Value* value = Find(key);
    const T* held = value ? std::get_if<T>(value) : nullptr;
    return held ? *held : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string Settings::GetText(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Settings::Change(const std::string& given, std::optional<Value> value, Saving saving) {
    if (given.size() > MAX_TEXT)
        throw ArgumentError("a key of the settings has at most {} MiB, not {} bytes", MiB(MAX_TEXT),
                            given.size());
    // The pointer leads into `value`, so the repair below changes what is stored.
    if (std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) {
        // Measured first as given, so that a text far too long is not copied to be made valid.
        if (text->size() <= MAX_TEXT && !IsValidUtf8(*text))
            *text = ToValidUtf8(*text);
        // Measured again because the repair can lengthen a text: each stray byte 0xFF becomes the
        // three bytes of U+FFFD, so 400,000 of them grow to 1,200,000, past the limit of
        // 1,048,576.
        if (text->size() > MAX_TEXT)
            throw ArgumentError("a setting holds at most {} MiB of text, not the {} bytes given for {}",
                                MiB(MAX_TEXT), text->size(), Named(ValidKey(given)));
    }
    const std::string key = ValidKey(given);
    const Value* held = Find(key);
    // A copy, since `Put` overwrites or erases what `held` points to.
    std::optional<Value> before = held ? std::optional<Value>(*held) : std::nullopt;
    // Setting the same value again still writes when an earlier save failed.
    if (before == value && _unsaved.empty())
        return;
    Put(key, value);
    std::string text = Text();
    if (text.size() > MAX_FILE) {
        Put(key, before);
        throw ArgumentError("the settings hold at most {} MiB, which the change of {} would pass",
                            MiB(MAX_FILE), Named(key));
    }
    Save(text);
    if (saving == Saving::Now && !_unsaved.empty()) {
        // The map goes back, but `_unsaved` stays set, so the next change tries to write even if
        // it alters nothing.
        Put(key, before);
        throw Error("the settings cannot be saved: {}", _unsaved);
    }
}

void Settings::Put(const std::string& key, const std::optional<Value>& value) {
    if (value)
        _values.insert_or_assign(key, *value);
    else
        _values.erase(key);
}

std::string Settings::Text() const {
    auto file = nlohmann::json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& held) { file[entry.first] = held; }, entry.second);
    // `dump` throws on text that is not UTF-8, so keys and texts must be valid before they reach
    // the map.
    return file.dump(2) + '\n';
}

void Settings::Save(const std::string& text) {
    try {
        WriteWholeFile(_path, text);
        _unsaved.clear();
    } catch (const std::exception& error) {
        // A run of failures logs once; a save that succeeds lets the next failure be logged again.
        if (_unsaved.empty())
            Log::Warning("the settings are kept for this run only, until they can be saved: {}",
                         error.what());
        _unsaved = error.what();
    }
}

} // namespace nox
