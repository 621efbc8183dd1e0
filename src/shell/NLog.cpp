/*
 * Wraps text in a colour tag and logs it as information. The overloads for plain text, a Color and
 * a ColorType each work out six hex digits and end in the one that takes hexColor, which writes
 * the line without checking those digits.
 */
#include "shell/NLog.h"

#include "engine/base/Log.h"
#include "engine/reflect/ClassBuilder.h"

#include <array>
#include <cmath>

namespace nox {
namespace {

constexpr std::string_view WHITE = "FFFFFF";
// Indexed by ColorType, so the order must stay that of its enumerators: Red is 0 and takes the
// first entry, Pink is 5 and takes the last.
constexpr std::array<std::string_view, 6> PALETTE = {"FF0000", "FFE900", "00EAFF",
                                                     "07FF00", "9800FF", "FF00D2"};

} // namespace

NOX_DESCRIBE(ColorType, "ColorType") {
    c.About("The colours that NLog.Log names.");
    c.Enumerators({"Red", "Yellow", "Blue", "Green", "Purple", "Pink"});
}

NOX_DESCRIBE(NLog, "NLog") {
    c.About("Writes lines to the log, whole or in a colour.");
    c.Static("Log(log)", [](const Printed& log) {
         NLog::Log(log.text);
     }).About("Logs the value, after tostring, as information in white: <color=#FFFFFF>text</color>.");
    c.Static("Log(color, log)", [](Color color, const Printed& log) {
         NLog::Log(color, log.text);
     }).About("Logs it as information in the colour, as <color=#RRGGBB>text</color>.");
    c.Static("Log(hexColor, log)", [](std::string_view hex, const Printed& log) { NLog::Log(hex, log.text); })
        .About("Logs it in the colour of six hex digits, RRGGBB without \"#\": \"FF0000\" logs "
               "<color=#FF0000>text</color>; the text goes in unchanged.");
    c.Static("Log(type, log)", [](ColorType type, const Printed& log) { NLog::Log(type, log.text); })
        .About("Logs it in the colour of the ColorType, such as ColorType.Red; a number that names none is "
               "white.");
    c.Static("HexToColor(colorStr)", &NLog::HexToColor)
        .About("The colour of HTML notation: \"#\" with 3, 4, 6 or 8 hex digits, or a colour's name; all "
               "zeroes when it does not parse.");
    c.Extension("ToHexColor()", &NLog::ToHexColor)
        .About("The colour as six upper-case hex digits, RRGGBB; the opacity is left out.");
}

void NLog::Log(std::string_view log) {
    Log(WHITE, log);
}

void NLog::Log(Color color, std::string_view log) {
    Log(ToHexColor(color), log);
}

void NLog::Log(std::string_view hexColor, std::string_view log) {
    nox::Log::Info("<color=#{}>{}</color>", hexColor, log);
}

void NLog::Log(ColorType type, std::string_view log) {
    // A script can pass a number that is no enumerator. As size_t a negative one turns huge, so
    // the single comparison sends it to white, just as it does 6.
    const auto index = static_cast<size_t>(type);
    Log(index < PALETTE.size() ? PALETTE[index] : WHITE, log);
}

std::string NLog::ToHexColor(Color color) {
    // Rounds to the nearest whole step: 0.2 gives 51, written 33, and 1 gives 255, written FF.
    // Channels from 0 to 1 fill just two digits.
    const auto toByte = [](float channel) {
        return static_cast<uint32_t>(Truncate(std::nearbyint(channel * 255)));
    };
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

Color NLog::HexToColor(std::string_view colorStr) {
    // A failed parse looks the same as a parsed transparent black.
    return Color::Parse(colorStr).value_or(Color::Clear());
}

} // namespace nox
