#include "engine/base/Settings.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"

#include <nlohmann/json.hpp>

namespace nox {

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
        for (const auto& [key, value] : JsonValue::Parse(ReadWholeFile(_path), _path).Members())
            _values[key] = value.IsText() ? Value(value.AsText()) : static_cast<int>(value.AsInteger());
    } catch (const std::exception& error) {
        Log::Warning("the settings start empty: {}", error.what());
        _values.clear();
    }
}

template <class T>
T Settings::Get(const std::string& key, const T& fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string Settings::GetText(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Settings::Change(const std::string& key, const std::optional<Value>& value) {
    auto changed = _values;
    if (value)
        changed[key] = *value;
    else
        changed.erase(key);
    if (changed == _values && _unsaved.empty())
        return;
    _values = std::move(changed);
    Save();
}

void Settings::Save() {
    auto file = nlohmann::json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& held) { file[entry.first] = held; }, entry.second);
    try {
        WriteWholeFile(_path, file.dump(2) + '\n');
        _unsaved.clear();
    } catch (const std::exception& error) {
        if (_unsaved.empty())
            Log::Warning("the settings are kept for this run only, until they can be saved: {}",
                         error.what());
        _unsaved = error.what();
    }
}

void Settings::RequireSaved() const {
    if (!_unsaved.empty())
        throw Error("the settings cannot be saved: {}", _unsaved);
}

} // namespace nox
