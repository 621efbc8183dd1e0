#pragma once

#include "engine/base/Color.h"
#include "engine/reflect/Described.h"

#include <string>
#include <string_view>

namespace nox {

enum class ColorType { Red, Yellow, Blue, Green, Purple, Pink };

NOX_DESCRIBED(ColorType);

/// Writes info lines wrapped in a colour tag, so that they stand out in a log viewer. Any thread may call it.
struct NLog {
    static void Log(std::string_view log);
    static void Log(Color color, std::string_view log);
    static void Log(std::string_view hexColor, std::string_view log);
    static void Log(ColorType type, std::string_view log);

    /// "RRGGBB", without alpha.
    static std::string ToHexColor(Color color);
    /// All four channels are 0 when the text is no colour.
    static Color HexToColor(std::string_view colorStr);
};

NOX_DESCRIBED(NLog);

} // namespace nox
