/*
 * Turns bytes into Base64 and back, and enciphers with AES-CBC through OpenSSL. Each function
 * sizes its output beforehand, because the library writes into a bare pointer.
 */
#include "util/Crypto.h"

#include "util/OpenSsl.h"

#include <openssl/evp.h>

namespace nox {
namespace {

constexpr size_t AES_BLOCK = 16;

const EVP_CIPHER* AesFor(size_t keySize) {
    // The library gets the key as a pointer without a length, so a short key would be read past
    // its end.
    if (keySize != 16 && keySize != 24 && keySize != 32)
        throw ArgumentError("an AES key has 16, 24 or 32 bytes, not {}", keySize);
    return keySize == 16 ? EVP_aes_128_cbc() : keySize == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(RoomOf(text), BytesOf(bytes), SizeOf(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library takes padding in the middle, and counts padding as bytes.
    const size_t padding = compact.size() - std::min(compact.find_first_not_of(ALPHABET), compact.size());
    // Padding is counted from the first character outside the alphabet, so "QQ==" has 2 and
    // passes, while "Q=Q=" has 3 and is refused.
    if (compact.size() % 4 != 0 || padding > 2 || !compact.ends_with(std::string(padding, '=')))
        throw ArgumentError("the text is not valid Base64");
    std::string bytes(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(RoomOf(bytes), BytesOf(compact), SizeOf(compact));
    // For "QQ==" the library writes 3 bytes, of which 1 is data.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string AesEncipher(std::string_view plain, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* aes = AesFor(key.size());
    if (iv.size() != AES_BLOCK)
        throw ArgumentError("an AES IV has 16 bytes, not {}", iv.size());
    const OpenSslPointer<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 15 bytes give 16, but 16 give 32.
    std::string cipher((plain.size() / AES_BLOCK + 1) * AES_BLOCK, '\0');
    int written = 0;
    int last = 0;
    RequireSuccess(
        context && EVP_EncryptInit(context.get(), aes, BytesOf(key), BytesOf(iv)) &&
            EVP_EncryptUpdate(context.get(), RoomOf(cipher), &written, BytesOf(plain), SizeOf(plain)) &&
            EVP_EncryptFinal(context.get(), RoomOf(cipher) + written, &last),
        "encipher with AES");
    return cipher;
}

} // namespace nox
