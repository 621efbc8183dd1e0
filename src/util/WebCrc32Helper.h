#pragma once

#include "engine/lua/Callback.h"
#include "engine/reflect/Object.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nox::Tools::webSecurity {

/// A running CRC-32. With its defaults it is the CRC of ZIP and PNG. Results are signed.
class WebCrc32Helper : public Object {
    NOX_CLASS(WebCrc32Helper, Object);

public:
    using Table = std::array<uint32_t, 256>;
    /// Answers up to that many bytes; none, or no bytes, at the end.
    using InputStream = Callback<std::optional<std::string>(int)>;
    using OutputStream = Callback<void(std::string_view)>;

    static constexpr uint32_t DEFAULT_POLYNOMIAL = 0xEDB88320;
    static constexpr int BUFFER_SIZE = 8192;

    /// The table for the least significant bit first.
    static constexpr Table MakeTable(uint32_t polynomial) {
        Table table{};
        for (uint32_t i = 0; i < table.size(); ++i) {
            table[i] = i;
            for (int bit = 0; bit < 8; ++bit)
                table[i] = table[i] >> 1 ^ (table[i] & 1 ? polynomial : 0);
        }
        return table;
    }

    static uint32_t Step(const Table& table, uint32_t crc, uint8_t byte) {
        return table[(crc ^ byte) & 0xFF] ^ crc >> 8;
    }

    static uint32_t ReverseBits(uint32_t data);
    static uint8_t ReverseBits(uint8_t data) {
        return static_cast<uint8_t>(ReverseBits(uint32_t{data}) >> 24);
    }

    /// The polynomial is in reflected form, also when the most significant bit comes first.
    explicit WebCrc32Helper(uint32_t polynomial = DEFAULT_POLYNOMIAL, bool isMostSignificantFirst = false);

    int64_t TotalBytesRead() const { return _TotalBytesRead; }
    int32_t Crc32Result() const { return static_cast<int32_t>(~_register); }

    /// Of the buffer alone.
    int32_t GetCrc32(std::string_view buffer);
    /// Goes on from what was fed before, but counts the bytes anew.
    int32_t GetCrc32AndCopy(const InputStream& input, const OutputStream& output);

    void SlurpBlock(std::optional<std::string_view> block, int offset, int count);
    void UpdateCRC(uint8_t b, int n = 1);
    /// One step on `W`, least significant bit first in either mode. The register is not touched.
    int32_t ComputeCrc32(uint32_t W, uint8_t B) const;
    void Reset() { _register = UINT32_MAX; }

    /// As if a block of `length` bytes with that CRC had been fed.
    void Combine(uint32_t crc, uint32_t length);

private:
    void Feed(std::string_view bytes);

    uint32_t dwPolynomial;
    bool reverseBits;
    Table crc32Table;
    uint32_t _register = UINT32_MAX;
    int64_t _TotalBytesRead = 0;
};

} // namespace nox::Tools::webSecurity
