#pragma once

#include "engine/reflect/Object.h"

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace nox {

/// RSA with PKCS#1 v1.5 padding, over texts of any length. Keys are the Base64 of their DER form: a PKCS#1
/// private key and an X.509 public key. Failures are thrown, and no message holds a key.
class RSACryptoService : public Object {
    NOX_CLASS(RSACryptoService, Object);

public:
    RSACryptoService(std::string_view privateKey, std::string_view publicKey);

    /// An empty text changes nothing.
    void setPrivateKey(std::string_view key);
    /// The same. A key of another structure raises no error here, and leaves the service without one.
    void setPublicKey(std::string_view key);

    /// Answers Base64.
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view cipherText) const;

private:
    using Key = std::shared_ptr<evp_pkey_st>;

    static Key CreateRsaProviderFromPrivateKey(std::string_view key);
    static Key CreateRsaProviderFromPublicKey(std::string_view key);

    Key _privateKeyRsaProvider;
    Key _publicKeyRsaProvider;
};

} // namespace nox
