/*
 * Computes SHA-256 and MD5 digests through OpenSSL. Each function makes its own Digest, so calls
 * share no state, and a file goes through the same Add and Finish steps as bytes in memory.
 */
#include "engine/base/Digest.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace nox {
namespace {

// One digest computation. It serves for a single Of or OfFile, because Finish ends the context's
// work.
class Digest {
public:
    // A failed allocation leaves the context null, which is caught here before OpenSSL is given
    // it.
    explicit Digest(const EVP_MD* kind) { Require(_context && EVP_DigestInit(_context.get(), kind)); }

    std::string Of(std::string_view bytes) {
        Add(bytes);
        return Finish();
    }

    std::string OfFile(const std::string& path) {
        ReadInBlocks(path, [this](std::string_view block) { Add(block); });
        return Finish();
    }

private:
    static void Require(bool hasSucceeded) {
        if (!hasSucceeded)
            throw Error("the digest is not available");
    }

    void Add(std::string_view bytes) {
        Require(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()));
    }

    std::string Finish() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned size = 0;
        Require(EVP_DigestFinal(_context.get(), digest.data(), &size));
        // Only the first `size` bytes are the digest: 32 for SHA-256, which gives 64 characters,
        // and 16 for MD5.
        return ToHex({reinterpret_cast<const char*>(digest.data()), size});
    }

    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

} // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256()).Of(bytes);
}

std::string Sha256OfFile(const std::string& path) {
    return Digest(EVP_sha256()).OfFile(path);
}

std::string Md5Of(std::string_view bytes) {
    return Digest(EVP_md5()).Of(bytes);
}

std::string Md5OfFile(const std::string& path) {
    return Digest(EVP_md5()).OfFile(path);
}

} // namespace nox
