#include "engine/base/Digest.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace nox {

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr))
        throw Error("SHA-256 is not available");
    return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

std::string Sha256OfFile(const std::string& path) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    bool isSound = context && EVP_DigestInit(context.get(), EVP_sha256());
    ReadInBlocks(path, [&](std::string_view block) {
        isSound = isSound && EVP_DigestUpdate(context.get(), block.data(), block.size());
    });
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!isSound || !EVP_DigestFinal(context.get(), digest.data(), &size))
        throw Error("SHA-256 is not available");
    return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

} // namespace nox
