#pragma once

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Maths.h"
#include "engine/scene/SceneReader.h"

// What the JSON files of atlases and materials have in common.

namespace nox {

/// The asset whose key is the given text. A failure names the place.
template <class T>
std::shared_ptr<T> ReadAsset(const JsonValue& json, const AssetSource& assets) {
    const std::string& key = json.AsText();
    try {
        return std::static_pointer_cast<T>(assets(key, ClassOf<T>()));
    } catch (const Error& error) {
        json.Fail(error.what());
    }
}

/// A list of up to four numbers; those left out are 0.
inline Vector4 ReadNumbers(const JsonValue& json) {
    const std::vector<JsonValue> elements = json.Elements();
    if (elements.size() > 4)
        json.Fail("expected four numbers at most");
    Vector4 numbers;
    for (size_t i = 0; i < elements.size(); ++i)
        numbers[static_cast<int>(i)] = static_cast<float>(elements[i].AsNumber());
    return numbers;
}

} // namespace nox
