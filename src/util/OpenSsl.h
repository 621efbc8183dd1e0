#pragma once

#include "engine/base/Error.h"

#include <openssl/err.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>

// What the callers of OpenSSL in this folder share.

namespace nox {

template <class T>
using OpenSslPointer = std::unique_ptr<T, void (*)(T*)>;

/// Throws the library's reason unless the call succeeded.
inline void RequireSuccess(bool hasSucceeded, std::string_view action) {
    if (hasSucceeded)
        return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    throw Error("cannot {}: {}", action, reason ? reason : "no reason given");
}

inline const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* RoomOf(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The library counts in `int`, and its output can be longer than its input.
inline int SizeOf(std::string_view bytes) {
    if (bytes.size() > INT_MAX / 2)
        throw ArgumentError("the data is too long");
    return static_cast<int>(bytes.size());
}

} // namespace nox
