#include "net/tars/TarsOutputStream.h"

#include "net/tars/ByteConverter.h"
#include "net/tars/HexUtil.h"

#include <utility>

namespace nox {
namespace {

using enum TarsStructType;

constexpr size_t MAX_HEAD_SIZE = 2;
constexpr size_t MAX_COUNT_SIZE = 6;
constexpr size_t TEXT_OVERHEAD = 10;

int32_t CheckedCount(size_t count) {
    if (!std::in_range<int32_t>(count))
        throw TarsEncodeException("size is too large: {}", count);
    return static_cast<int32_t>(count);
}

} // namespace

template <class T>
inline void TarsOutputStream::Append(T number) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(ByteConverter::BigEndian(number));
    for (const char byte : bytes)
        ms.push_back(byte);
}

template <class T>
void TarsOutputStream::WriteNumber(TarsStructType type, T number, int32_t tag) {
    reserve(MAX_HEAD_SIZE + sizeof(T));
    writeHead(type, tag);
    Append(number);
}

void TarsOutputStream::reserve(size_t len) {
    if (ms.capacity() - ms.size() < len)
        ms.reserve(2 * (ms.capacity() + std::min(len, ms.max_size() / 2)));
}

int32_t TarsOutputStream::setServerEncoding(std::string_view se) {
    sServerEncoding = se;
    return 0;
}

void TarsOutputStream::writeHead(TarsStructType type, int32_t tag) {
    if (tag < 0)
        throw TarsEncodeException("tag is negative: {}", tag);
    if (tag > UINT8_MAX)
        throw TarsEncodeException("tag is too large: {}", tag);
    Append(static_cast<uint8_t>(std::min(tag, TARS_LONG_TAG) << 4 | static_cast<uint8_t>(type)));
    if (tag >= TARS_LONG_TAG)
        Append(static_cast<uint8_t>(tag));
}

void TarsOutputStream::Write(uint8_t n, int32_t tag) {
    reserve(MAX_HEAD_SIZE + 1);
    writeHead(n == 0 ? ZERO_TAG : BYTE, tag);
    if (n != 0)
        Append(n);
}

void TarsOutputStream::Write(int16_t n, int32_t tag) {
    if (std::in_range<int8_t>(n))
        Write(static_cast<uint8_t>(n), tag);
    else
        WriteNumber(SHORT, n, tag);
}

void TarsOutputStream::Write(int32_t n, int32_t tag) {
    if (std::in_range<int16_t>(n))
        Write(static_cast<int16_t>(n), tag);
    else
        WriteNumber(INT, n, tag);
}

void TarsOutputStream::Write(int64_t n, int32_t tag) {
    if (std::in_range<int32_t>(n))
        Write(static_cast<int32_t>(n), tag);
    else
        WriteNumber(LONG, n, tag);
}

void TarsOutputStream::Write(float n, int32_t tag) {
    WriteNumber(FLOAT, n, tag);
}

void TarsOutputStream::Write(double n, int32_t tag) {
    WriteNumber(DOUBLE, n, tag);
}

void TarsOutputStream::Write(std::string_view s, int32_t tag, bool IsLocalString) {
    WriteTextBytes(ByteConverter::String2Bytes(s, IsLocalString), tag);
}

void TarsOutputStream::writeStringByte(std::string_view s, int32_t tag) {
    WriteTextBytes(HexUtil::hexStr2Bytes(s), tag);
}

void TarsOutputStream::writeByteString(std::string_view s, int32_t tag) {
    reserve(s.size() + TEXT_OVERHEAD);
    writeStringByte(s, tag);
}

void TarsOutputStream::WriteTextBytes(std::string_view bytes, int32_t tag) {
    reserve(bytes.size() + TEXT_OVERHEAD);
    if (bytes.size() <= UINT8_MAX)
        WriteNumber(STRING1, static_cast<uint8_t>(bytes.size()), tag);
    else
        WriteNumber(STRING4, CheckedCount(bytes.size()), tag);
    ms += bytes;
}

void TarsOutputStream::Write(const ByteArray& l, int32_t tag) {
    reserve(MAX_HEAD_SIZE + MAX_COUNT_SIZE + l.size());
    writeHead(SIMPLE_LIST, tag);
    WriteCount(BYTE, l.size(), 0);
    ms += AsView(l);
}

void TarsOutputStream::WriteCount(TarsStructType type, size_t count, int32_t tag) {
    reserve(MAX_HEAD_SIZE + MAX_COUNT_SIZE);
    writeHead(type, tag);
    Write(CheckedCount(count), 0);
}

void TarsOutputStream::Write(const TarsStruct& o, int32_t tag) {
    reserve(MAX_HEAD_SIZE);
    writeHead(STRUCT_BEGIN, tag);
    o.WriteTo(*this);
    reserve(MAX_HEAD_SIZE);
    writeHead(STRUCT_END, 0);
}

} // namespace nox
