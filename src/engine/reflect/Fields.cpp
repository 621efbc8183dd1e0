/*
 * Parses colour text for the fields that allow it, and reports bad text through the JSON value
 * itself.
 */
#include "engine/reflect/Fields.h"

namespace nox {

Color ReadColorText(const JsonValue& json) {
    const std::optional<Color> color = Color::Parse(json.AsText());
    if (!color)
        json.Fail("expected a colour such as \"#FF8000\"");
    return *color;
}

} // namespace nox
