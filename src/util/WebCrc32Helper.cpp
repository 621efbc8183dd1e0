/*
 * Computes a CRC-32 over bytes fed in pieces, and describes the class to scripts. The register
 * holds the CRC inverted: it starts as all ones and is inverted back for the result, so with
 * nothing fed the answer is 0. The constructor lays out the table for one of two bit orders, and
 * Feed, through which all bytes pass, must use the step that matches. Combine moves the register
 * over a whole block by matrix arithmetic instead, without seeing its bytes.
 */
#include "util/WebCrc32Helper.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox::Tools::webSecurity {
namespace {

/// A linear map of 32 bits: row k is what bit k becomes.
using Matrix = std::array<uint32_t, 32>;

// XORs the rows picked by the set bits of vec: for vec 5 that is matrix[0] ^ matrix[2]. The loop
// ends when vec has no bits left, so row stays below 32.
uint32_t gf2_matrix_times(const Matrix& matrix, uint32_t vec) {
    uint32_t sum = 0;
    for (size_t row = 0; vec != 0; ++row, vec >>= 1)
        sum ^= vec & 1 ? matrix[row] : 0;
    return sum;
}

// Applying the map to its own rows gives the map done twice: if mat passes 4 zero bits, the square
// passes 8.
Matrix gf2_matrix_square(const Matrix& mat) {
    Matrix square{};
    for (size_t row = 0; row < mat.size(); ++row)
        square[row] = gf2_matrix_times(mat, mat[row]);
    return square;
}

/// Scripts may write 32 bits as a signed or as an unsigned number.
uint32_t Bits(int64_t number) {
    // The conversion keeps the low 32 bits, so -1 and 4294967295 both become 0xFFFFFFFF.
    return static_cast<uint32_t>(number);
}

} // namespace

NOX_DESCRIBE(WebCrc32Helper, "Tools.webSecurity.WebCrc32Helper") {
    c.About("A running CRC-32; with its defaults it is the CRC of ZIP and PNG. Results are signed.");
    using Self = WebCrc32Helper;
    const auto make = [](bool reverseBits) {
        return std::make_shared<Self>(Self::DEFAULT_POLYNOMIAL, reverseBits);
    };
    c.Constructor("(reverseBits)", make, false)
        .About("A helper of the usual polynomial, most significant bit first when reverseBits is true.");
    c.Constructor("(polynomial, reverseBits)", [](int64_t polynomial, bool reverseBits) {
         return std::make_shared<Self>(Bits(polynomial), reverseBits);
     }).About("A helper of the polynomial, in reflected form.");
    c.ReadOnly("TotalBytesRead", &Self::TotalBytesRead).About("How many bytes it has been fed.");
    c.ReadOnly("Crc32Result", &Self::Crc32Result).About("The CRC of what it has been fed.");
    c.Method("GetCrc32(buffer)", &Self::GetCrc32).About("The CRC of the bytes alone.");
    c.Method("GetCrc32(input)",
             [](Self& self, const Self::InputStream& input) { return self.GetCrc32AndCopy(input, nullptr); })
        .About("Goes on with what input answers, called with a count until it answers nil or nothing; "
               "answers the CRC, counting the bytes anew.");
    c.Method("GetCrc32AndCopy(input, output)", &Self::GetCrc32AndCopy)
        .About("The same, also handing output each block.");
    c.Method("SlurpBlock(block, offset, count)", &Self::SlurpBlock)
        .About("Feeds count bytes of the text from offset, counted from 0; bytes outside it are an error.");
    c.Method("UpdateCRC(b, n)", &Self::UpdateCRC, 1).About("Feeds the byte n times, once unless given.");
    const auto step = [](const Self& self, int64_t W, uint8_t B) { return self.ComputeCrc32(Bits(W), B); };
    c.Method("ComputeCrc32(W, B)", step)
        .About("One step of the register value W with the byte B, least significant bit first; the helper is "
               "not changed.");
    c.Method("_InternalComputeCrc32(W, B)", step).About("The same as ComputeCrc32.");
    c.Method("Reset()", &Self::Reset).About("Starts the CRC again.");
    c.Method("Combine(crc, length)", [](Self& self, int64_t crc, int64_t length) {
         self.Combine(Bits(crc), Bits(length));
     }).About("Feeds it as if a block of length bytes with that CRC came next.");
    c.Static("ReverseBits(data)", [](int64_t data) {
         return Self::ReverseBits(Bits(data));
     }).About("The 32 bits of the number in reverse order.");
}

uint32_t WebCrc32Helper::ReverseBits(uint32_t data) {
    uint32_t reversed = 0;
    for (int bit = 0; bit < 32; ++bit)
        reversed = reversed << 1 | (data >> bit & 1);
    return reversed;
}

WebCrc32Helper::WebCrc32Helper(uint32_t polynomial, bool isMostSignificantFirst)
    : dwPolynomial(polynomial), reverseBits(isMostSignificantFirst), crc32Table(MakeTable(polynomial)) {
    // Mirroring in place would overwrite entries still to be read: entry 1 is written to 128
    // before 128 is read. With the default polynomial, reflected[128] is 0xEDB88320 itself, so
    // entry 1 becomes 0x04C11DB7.
    const Table reflected = crc32Table;
    for (size_t i = 0; reverseBits && i < reflected.size(); ++i)
        crc32Table[ReverseBits(static_cast<uint8_t>(i))] = ReverseBits(reflected[i]);
}

void WebCrc32Helper::Feed(std::string_view bytes) {
    // The bytes are taken as unsigned, since a negative char would spoil the table index.
    for (const uint8_t byte : bytes)
        _register = reverseBits ? crc32Table[_register >> 24 ^ byte] ^ _register << 8
                                : Step(crc32Table, _register, byte);
    _TotalBytesRead += static_cast<int64_t>(bytes.size());
}

int32_t WebCrc32Helper::ComputeCrc32(uint32_t W, uint8_t B) const {
    // The step is least significant bit first in either mode, and the other mode's table is mirrored.
    return static_cast<int32_t>(reverseBits ? Step(MakeTable(dwPolynomial), W, B) : Step(crc32Table, W, B));
}

int32_t WebCrc32Helper::GetCrc32(std::string_view buffer) {
    // Only the register starts again. The byte count goes on, so two calls with 3 bytes each add 6
    // to it.
    Reset();
    Feed(buffer);
    return Crc32Result();
}

int32_t WebCrc32Helper::GetCrc32AndCopy(const InputStream& input, const OutputStream& output) {
    if (!input)
        throw Error("The input stream must not be null.");
    _TotalBytesRead = 0;
    for (auto bytes = input(BUFFER_SIZE); bytes && !bytes->empty(); bytes = input(BUFFER_SIZE)) {
        // Handed over before it is fed, so if output throws, neither the CRC nor the count
        // includes this block.
        output(*bytes);
        Feed(*bytes);
    }
    return Crc32Result();
}

void WebCrc32Helper::SlurpBlock(std::optional<std::string_view> block, int offset, int count) {
    if (!block)
        throw Error("The data buffer must not be null.");
    // The sum is made in 64 bits, as an int could overflow. In a block of 5, offset 3 passes with
    // count 2 and fails with count 3; offset 5 with count 0 feeds nothing.
    if (offset < 0 || count < 0 || std::cmp_greater(int64_t{offset} + count, block->size()))
        throw ArgumentError("{} bytes from {} lie outside a block of {}", count, offset, block->size());
    Feed(block->substr(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

void WebCrc32Helper::UpdateCRC(uint8_t b, int n) {
    const auto byte = static_cast<char>(b);
    for (; n > 0; --n)
        Feed({&byte, 1});
}

void WebCrc32Helper::Combine(uint32_t crc, uint32_t length) {
    if (length == 0)
        return;
    // The effect of one zero bit: bit 0 drops out and brings in the polynomial, and the other bits
    // move down by one. Two squarings make that 4 bits, and the first one in the loop makes it 8,
    // a whole byte.
    Matrix zeros{dwPolynomial};
    for (size_t row = 1; row < zeros.size(); ++row)
        zeros[row] = 1u << (row - 1);
    zeros = gf2_matrix_square(gf2_matrix_square(zeros));

    // The matrices take the least significant bit first, and the other mode is their mirror image.
    const auto mirrored = [this](uint32_t bits) { return reverseBits ? ReverseBits(bits) : bits; };
    uint32_t soFar = mirrored(~_register);
    // Bit k of length stands for 2^k bytes, and zeros doubles its reach in each round. For length
    // 5 the maps for 1 and for 4 bytes are applied.
    for (; length != 0; length >>= 1) {
        zeros = gf2_matrix_square(zeros);
        if (length & 1)
            soFar = gf2_matrix_times(zeros, soFar);
    }
    // The CRC so far, moved past length zero bytes and XORed with the block's CRC, is the CRC of
    // both together. This holds only if crc was made with the same polynomial and bit order.
    _register = ~(mirrored(soFar) ^ crc);
}

} // namespace nox::Tools::webSecurity
