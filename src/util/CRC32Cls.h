#pragma once

#include "engine/reflect/Described.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace nox {

/// The CRC-32 of ZIP and PNG. Any thread may call it.
struct CRC32Cls {
    static const std::array<uint32_t, 256>& GetCRC32Table();

    /// Of a text in which each character beyond ASCII counts as "?", as the game's servers compute it.
    static uint64_t GetCRC32Str(std::string_view sInputString);
    static uint64_t GetCRC32Str(std::span<const uint8_t> buffer);
};

NOX_DESCRIBED(CRC32Cls);

} // namespace nox
