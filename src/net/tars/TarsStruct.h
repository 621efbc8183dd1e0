#pragma once

#include <cstdint>
#include <string>

namespace nox {

class TarsInputStream;
class TarsOutputStream;

/// The type code of a field, which says what follows its head. Numbers are big-endian.
enum class TarsStructType : uint8_t {
    BYTE,
    SHORT,
    INT,
    LONG,
    FLOAT,
    DOUBLE,
    /// A length of one byte, and the text.
    STRING1,
    /// A length of four bytes, and the text.
    STRING4,
    /// The count at tag 0, then each key at tag 0 and its value at tag 1.
    MAP,
    /// The count, then the elements, all at tag 0.
    LIST,
    /// Fields, up to a `STRUCT_END`.
    STRUCT_BEGIN,
    STRUCT_END,
    /// The integer 0.
    ZERO_TAG,
    /// A `BYTE` head, the count at tag 0, and the raw bytes.
    SIMPLE_LIST,
};

/// A head is one byte, the tag above the type. This value in place of the tag puts it in a second byte.
constexpr int32_t TARS_LONG_TAG = 15;

/// The base of every message structure.
class TarsStruct {
public:
    static constexpr int32_t TARS_MAX_STRING_LENGTH = 100 * 1024 * 1024;

    virtual ~TarsStruct() = default;

    /// Writes the fields, without the heads that begin and end a structure.
    virtual void WriteTo(TarsOutputStream& _os) const = 0;
    /// Reads the fields, in increasing order of their tags.
    virtual void ReadFrom(TarsInputStream& _is) = 0;
    /// Appends a readable dump, usually through a `TarsDisplayer`.
    virtual void Display([[maybe_unused]] std::string& sb, [[maybe_unused]] int32_t level) const {}
};

} // namespace nox
