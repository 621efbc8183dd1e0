#pragma once

#include "net/tars/TarsErrors.h"
#include "net/tars/TarsKinds.h"

namespace nox {

/// Writes fields: a head of tag and type, then the value. A tag outside 0 to 255 is a
/// `TarsEncodeException`. After any failure, what was written before it stays in the buffer.
class TarsOutputStream {
public:
    explicit TarsOutputStream(size_t capacity = 128) { ms.reserve(capacity); }
    /// Goes on from the end of `buffer`.
    explicit TarsOutputStream(std::string buffer) : ms(std::move(buffer)) {}

    std::string& getMemoryStream() { return ms; }
    std::string toByteArray() const { return ms; }

    /// Makes room for `len` more bytes.
    void reserve(size_t len);
    /// Only keeps the name: text always takes the form that `ByteConverter` gives it.
    int32_t setServerEncoding(std::string_view se);

    void writeHead(TarsStructType type, int32_t tag);

    // An integer takes the narrowest form that holds it. Unsigned ones of 8, 16 and 64 bits go out as the
    // signed number with the same bits, which the game server relies on.
    void Write(std::same_as<bool> auto b, int32_t tag) { Write(static_cast<uint8_t>(b), tag); }
    void Write(uint8_t n, int32_t tag);
    void Write(int16_t n, int32_t tag);
    void Write(uint16_t n, int32_t tag) { Write(static_cast<int16_t>(n), tag); }
    void Write(int32_t n, int32_t tag);
    void Write(uint32_t n, int32_t tag) { Write(static_cast<int64_t>(n), tag); }
    void Write(int64_t n, int32_t tag);
    void Write(uint64_t n, int32_t tag) { Write(static_cast<int64_t>(n), tag); }
    void Write(float n, int32_t tag);
    void Write(double n, int32_t tag);

    void Write(std::string_view s, int32_t tag, bool IsLocalString = false);
    /// A text field of the bytes that the hexadecimal digits `s` stand for.
    void writeStringByte(std::string_view s, int32_t tag);
    void writeByteString(std::string_view s, int32_t tag);

    void Write(const ByteArray& l, int32_t tag);
    void Write(const ArrayKind auto& l, int32_t tag) { writeList(l, tag); }
    void Write(const ListKind auto& l, int32_t tag) { writeList(l, tag); }
    void writeArray(const ArrayKind auto& l, int32_t tag) { writeList(l, tag); }

    void writeList(const auto& l, int32_t tag) {
        WriteCount(TarsStructType::LIST, l.size(), tag);
        for (const auto& element : l)
            write(element, 0);
    }

    void Write(const MapKind auto& m, int32_t tag) {
        WriteCount(TarsStructType::MAP, m.size(), tag);
        for (const auto& [key, value] : m) {
            write(key, 0);
            write(value, 1);
        }
    }

    void Write(const TarsStruct& o, int32_t tag);
    void Write(const std::same_as<TarsValue> auto& o, int32_t tag) { write(o, tag); }

    /// An absent text, array, list or map is written as an empty one, and anything else not at all.
    template <class T>
    void Write(const std::optional<T>& o, int32_t tag) {
        if (o)
            Write(*o, tag);
        else if constexpr (TextKind<T> || ArrayKind<T> || ListKind<T> || MapKind<T>)
            Write(T(), tag);
    }

    /// The generic writer, which every element, key and value goes through. Unlike `Write`, it writes nothing
    /// for any absent value, widens a 16-bit unsigned one, and refuses a character.
    template <class T>
    void write(const T& o, int32_t tag) {
        if constexpr (OptionalKind<T>) {
            if (o)
                write(*o, tag);
        } else if constexpr (std::same_as<T, TarsValue>) {
            std::visit([&](const auto& value) { write(value, tag); }, o);
        } else if constexpr (std::same_as<T, char16_t>) {
            throw TarsEncodeException("write object error: unsupport type. {}\n", CharacterText(o));
        } else if constexpr (std::same_as<T, uint16_t>) {
            Write(static_cast<int32_t>(o), tag);
        } else if constexpr (!std::same_as<T, std::monostate>) {
            Write(o, tag);
        }
    }

private:
    template <class T>
    void Append(T number);
    template <class T>
    void WriteNumber(TarsStructType type, T number, int32_t tag);
    void WriteTextBytes(std::string_view bytes, int32_t tag);
    void WriteCount(TarsStructType type, size_t count, int32_t tag);

    std::string ms;
    std::string sServerEncoding = "UTF-8";
};

} // namespace nox
