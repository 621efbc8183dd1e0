#include "net/tars/TarsInputStream.h"

#include "net/tars/ByteConverter.h"
#include "net/tars/HexUtil.h"
#include "net/tars/QTrace.h"

#include <cstring>

namespace nox {
namespace {

using enum TarsStructType;

constexpr const char* END_OF_INPUT = "read file to end";

int Code(TarsStructType type) {
    return static_cast<int>(type);
}

[[noreturn]] void ThrowTypeMismatch() {
    throw TarsDecodeException("type mismatch.");
}

void ExpectByteHead(TarsStructType inner, int32_t tag) {
    if (inner != BYTE)
        throw TarsDecodeException("type mismatch, tag: {}, type: {}, {}", tag, Code(SIMPLE_LIST),
                                  Code(inner));
}

[[noreturn, gnu::cold, gnu::noinline]] void ThrowEndOfData() {
    throw EndOfDataError();
}

template <class T>
T Take(std::string_view& bytes) {
    if (bytes.size() < sizeof(T)) [[unlikely]]
        ThrowEndOfData();
    T number;
    std::memcpy(&number, bytes.data(), sizeof(T));
    bytes.remove_prefix(sizeof(T));
    return ByteConverter::BigEndian(number);
}

inline TarsInputStream::HeadData TakeHead(std::string_view& bytes) {
    if (bytes.empty())
        throw TarsDecodeException(END_OF_INPUT);
    const auto first = Take<uint8_t>(bytes);
    const int32_t tag = first >> 4;
    return {static_cast<TarsStructType>(first & 15), tag == TARS_LONG_TAG ? Take<uint8_t>(bytes) : tag};
}

inline TarsInputStream::HeadData NextHead(std::string_view bytes) {
    return TakeHead(bytes);
}

/// A payload of the unsigned type `Bits`, extended to T with its sign or with zeros.
template <class T, class Bits>
T TakeExtended(std::string_view& bytes) {
    const Bits bits = Take<Bits>(bytes);
    // The 32-bit unsigned reader is the 64-bit signed one, cut short.
    if constexpr (std::is_signed_v<T> || std::same_as<T, uint32_t>)
        return static_cast<T>(static_cast<std::make_signed_t<Bits>>(bits));
    else
        return static_cast<T>(bits);
}

template <std::integral T>
T TakeScalar(TarsStructType type, std::string_view& bytes) {
    constexpr size_t WIDTH = std::same_as<T, char16_t> ? 1 : sizeof(T);
    if (type == BYTE)
        return TakeExtended<T, uint8_t>(bytes);
    if (type == SHORT && WIDTH >= 2)
        return TakeExtended<T, uint16_t>(bytes);
    if (type == INT && WIDTH >= 4)
        return TakeExtended<T, uint32_t>(bytes);
    // A 32-bit reader gets the low half.
    if (type == LONG && WIDTH >= 4)
        return TakeExtended<T, uint64_t>(bytes);
    ThrowTypeMismatch();
}

template <std::floating_point T>
T TakeScalar(TarsStructType type, std::string_view& bytes) {
    if (type == FLOAT)
        return Take<float>(bytes);
    if (type == DOUBLE && std::same_as<T, double>)
        return Take<T>(bytes);
    ThrowTypeMismatch();
}

} // namespace

TarsInputStream::Nesting::Nesting(TarsInputStream& stream) : _depth(stream._depth) {
    if (_depth == MAX_DEPTH)
        throw TarsDecodeException("nesting is deeper than {}", MAX_DEPTH);
    ++_depth;
}

void TarsInputStream::wrap(std::string_view bs, size_t index) {
    _rest = bs;
    TakeBytes(index);
}

int32_t TarsInputStream::setServerEncoding(std::string_view se) {
    sServerEncoding = se;
    return 0;
}

int32_t TarsInputStream::readHead(HeadData& hd, std::string_view& bb) {
    const size_t before = bb.size();
    hd = TakeHead(bb);
    return static_cast<int32_t>(before - bb.size());
}

int32_t TarsInputStream::peakHead(HeadData& hd) const {
    std::string_view ahead = _rest;
    return readHead(hd, ahead);
}

void TarsInputStream::skip(int32_t len) {
    if (len < 0)
        throw TarsDecodeException("cannot skip a negative length: {}", len);
    TakeBytes(len);
}

bool TarsInputStream::skipToTag(int32_t tag) {
    try {
        // Most replies end before their optional fields, so the end must not cost an exception.
        while (!_rest.empty()) {
            const HeadData head = NextHead(_rest);
            if (head.tag >= tag || head.type == STRUCT_END)
                return head.tag == tag;
            skipField();
        }
        QTrace::Trace(END_OF_INPUT);
    } catch (const TarsDecodeException& error) {
        QTrace::Trace(error.what());
    }
    return false;
}

void TarsInputStream::skipField() {
    skipField(TakeHead(_rest).type);
}

void TarsInputStream::skipField(TarsStructType type) {
    switch (type) {
    case BYTE:
        return skip(1);
    case SHORT:
        return skip(2);
    case INT:
    case FLOAT:
        return skip(4);
    case LONG:
    case DOUBLE:
        return skip(8);
    case STRING1:
        return skip(Take<uint8_t>(_rest));
    case STRING4:
        return skip(Take<int32_t>(_rest));
    case MAP:
        return SkipElements(2);
    case LIST:
        return SkipElements(1);
    case STRUCT_BEGIN: {
        const Nesting nesting(*this);
        return skipToStructEnd();
    }
    case STRUCT_END:
    case ZERO_TAG:
        return;
    case SIMPLE_LIST:
        const HeadData inner = TakeHead(_rest);
        if (inner.type != BYTE) {
            throw TarsDecodeException("skipField with invalid type, type value: {}, {}", Code(type),
                                      Code(inner.type));
        }
        return skip(Read(0, 0, true));
    }
    throw TarsDecodeException("invalid type.");
}

void TarsInputStream::SkipElements(int fieldsEach) {
    const Nesting nesting(*this);
    for (int64_t left = static_cast<int64_t>(Read(0, 0, true)) * fieldsEach; left > 0; --left)
        skipField();
}

void TarsInputStream::skipToStructEnd() {
    HeadData head;
    do {
        readHead(head);
        skipField(head.type);
    } while (head.type != STRUCT_END);
}

std::optional<TarsStructType> TarsInputStream::Find(int32_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw TarsDecodeException("require field not exist.");
        return std::nullopt;
    }
    return TakeHead(_rest).type;
}

bool TarsInputStream::Find(int32_t tag, bool isRequire, TarsStructType wanted) {
    const std::optional<TarsStructType> type = Find(tag, isRequire);
    if (type && *type != wanted)
        ThrowTypeMismatch();
    return type.has_value();
}

template <ScalarKind T>
T TarsInputStream::Read(T n, int32_t tag, bool isRequire) {
    const std::optional<TarsStructType> type = Find(tag, isRequire);
    if (!type)
        return n;
    return *type == ZERO_TAG ? T() : TakeScalar<T>(*type, _rest);
}

template bool TarsInputStream::Read(bool, int32_t, bool);
template uint8_t TarsInputStream::Read(uint8_t, int32_t, bool);
template char16_t TarsInputStream::Read(char16_t, int32_t, bool);
template int16_t TarsInputStream::Read(int16_t, int32_t, bool);
template uint16_t TarsInputStream::Read(uint16_t, int32_t, bool);
template int32_t TarsInputStream::Read(int32_t, int32_t, bool);
template uint32_t TarsInputStream::Read(uint32_t, int32_t, bool);
template int64_t TarsInputStream::Read(int64_t, int32_t, bool);
template uint64_t TarsInputStream::Read(uint64_t, int32_t, bool);
template float TarsInputStream::Read(float, int32_t, bool);
template double TarsInputStream::Read(double, int32_t, bool);

// A text or a byte array may be shorter than it announces. The game server relies on that.
std::string_view TarsInputStream::TakeBytes(size_t count) {
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(bytes.size());
    return bytes;
}

std::string_view TarsInputStream::TakeTextBytes(TarsStructType type) {
    if (type == STRING1)
        return TakeBytes(Take<uint8_t>(_rest));
    if (type != STRING4)
        ThrowTypeMismatch();
    const auto length = Take<int32_t>(_rest);
    if (length < 0 || length > TarsStruct::TARS_MAX_STRING_LENGTH)
        throw TarsDecodeException("string too long: {}", length);
    return TakeBytes(length);
}

std::string TarsInputStream::Read(std::string_view s, int32_t tag, bool isRequire) {
    return readString(tag, isRequire).value_or(std::string(s));
}

std::optional<std::string> TarsInputStream::readString(int32_t tag, bool isRequire) {
    const std::optional<TarsStructType> type = Find(tag, isRequire);
    return type ? std::optional(ByteConverter::Bytes2String(TakeTextBytes(*type))) : std::nullopt;
}

void TarsInputStream::skipString(int32_t tag, bool isRequire) {
    if (const std::optional<TarsStructType> type = Find(tag, isRequire))
        TakeTextBytes(*type);
}

std::optional<std::string> TarsInputStream::readByteString(std::optional<std::string> s, int32_t tag,
                                                           bool isRequire) {
    const std::optional<TarsStructType> type = Find(tag, isRequire);
    return type ? HexUtil::bytes2HexStr(TakeTextBytes(*type)) : std::move(s);
}

std::string TarsInputStream::readString1() {
    return ByteConverter::Bytes2String(TakeTextBytes(STRING1));
}

std::string TarsInputStream::readString4() {
    return ByteConverter::Bytes2String(TakeTextBytes(STRING4));
}

int32_t TarsInputStream::ReadCount() {
    const int32_t count = Read(0, 0, true);
    if (count < 0)
        throw TarsDecodeException("size invalid: {}", count);
    return count;
}

std::optional<ByteArray> TarsInputStream::Read(const ByteArray&, int32_t tag, bool isRequire) {
    const std::optional<TarsStructType> type = Find(tag, isRequire);
    if (!type)
        return std::nullopt;
    if (*type == LIST)
        return ReadElements(uint8_t());
    if (*type != SIMPLE_LIST)
        ThrowTypeMismatch();
    const HeadData inner = TakeHead(_rest);
    ExpectByteHead(inner.type, tag);
    const int32_t length = Read(0, 0, true);
    if (length < 0) {
        throw TarsDecodeException("invalid size, tag: {}, type: {}, {}, size: {}", tag, Code(*type),
                                  Code(inner.type), length);
    }
    return ToByteArray(TakeBytes(length));
}

ByteArray TarsInputStream::TakeBytesAsElements(TarsStructType type, int32_t tag) {
    if (type != SIMPLE_LIST)
        ThrowTypeMismatch();
    const HeadData inner = TakeHead(_rest);
    if (inner.type == ZERO_TAG)
        return {};
    ExpectByteHead(inner.type, tag);
    const int32_t length = Read(0, 0, true);
    if (length < 0)
        throw TarsDecodeException("invalid size, tag: {}, type: {}, size: {}", tag, Code(type), length);
    return ToByteArray(TakeBytes(length));
}

void TarsInputStream::TraceBytesAsOtherKind() {
    QTrace::Trace("the elements of this array cannot hold bytes");
}

void TarsInputStream::ReadFields(TarsStruct& o) {
    const Nesting nesting(*this);
    o.ReadFrom(*this);
    skipToStructEnd();
}

TarsValue TarsInputStream::ReadValue(const TarsValue& prototype, int32_t tag, bool isRequire) {
    const auto readKind = [&]<class T>(const T& kind) -> TarsValue {
        if constexpr (std::same_as<T, std::monostate>)
            throw TarsDecodeException("read object error: unsupport type.null");
        else if constexpr (std::same_as<T, char16_t>)
            return Read(uint8_t(), tag, isRequire);
        else if (std::optional<T> value = read(kind, tag, isRequire))
            return std::move(*value);
        return {};
    };
    return std::visit(readKind, prototype);
}

} // namespace nox
