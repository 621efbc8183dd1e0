#include "engine/base/Digest.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

#include <openssl/evp.h>

#include <array>

namespace nox {

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr))
        throw Error("SHA-256 is not available");
    return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

} // namespace nox
