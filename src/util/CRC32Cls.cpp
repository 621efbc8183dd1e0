/*
 * Computes CRC-32 checksums over bytes, with a text first reduced to ASCII bytes, and offers them
 * and the table to scripts.
 */
#include "util/CRC32Cls.h"

#include "engine/reflect/ClassBuilder.h"
#include "util/WebCrc32Helper.h"

namespace nox {
namespace {

using Tools::webSecurity::WebCrc32Helper;

// Built at compile time, so it is ready before any code runs and needs no lock.
constexpr WebCrc32Helper::Table Crc32Table = WebCrc32Helper::MakeTable(WebCrc32Helper::DEFAULT_POLYNOMIAL);

} // namespace

NOX_DESCRIBE(CRC32Cls, "CRC32Cls") {
    c.About("The CRC-32 of ZIP and PNG.");
    c.Static("GetCRC32Table()", [] {
         const auto& table = CRC32Cls::GetCRC32Table();
         // Widened to 64 bits so that entries of 2^31 and above stay positive for scripts.
         return std::vector<int64_t>(table.begin(), table.end());
     }).About("The 256 entries of the table, least significant bit first.");
    c.Static("GetCRC32Str(sInputString)", [](std::string_view text) { return CRC32Cls::GetCRC32Str(text); })
        .About("The CRC of a text in which each character beyond ASCII counts as \"?\", as the game's "
               "servers compute it.");
    c.Static("GetCRC32Str(buffer)", [](const std::vector<uint8_t>& buffer) {
         return CRC32Cls::GetCRC32Str(buffer);
     }).About("The CRC of a list of bytes.");
}

const std::array<uint32_t, 256>& CRC32Cls::GetCRC32Table() {
    return Crc32Table;
}

uint64_t CRC32Cls::GetCRC32Str(std::string_view sInputString) {
    std::vector<uint8_t> ascii;
    for (const char16_t unit : ToUtf16(sInputString)) {
        // The second half of a surrogate pair is skipped, so a character made of two units, such
        // as an emoji, gives one "?" and not two.
        const bool endsPair = unit >= 0xDC00 && unit <= 0xDFFF;
        if (!endsPair)
            ascii.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : uint8_t{'?'});
    }
    return GetCRC32Str(ascii);
}

uint64_t CRC32Cls::GetCRC32Str(std::span<const uint8_t> buffer) {
    // Starts from all ones and is inverted at the end, so an empty buffer gives 0.
    uint32_t crc = UINT32_MAX;
    for (const uint8_t byte : buffer)
        crc = WebCrc32Helper::Step(GetCRC32Table(), crc, byte);
    return ~crc;
}

} // namespace nox
