/*
 * Reads RSA keys from Base64 DER, turns them into OpenSSL keys, and runs texts through them block
 * by block. Both setters decode the text, pick out the numbers with a KeyReader and hand them to
 * Import. Encrypt and Decrypt share RunBlocks, with Base64 on the cipher text side. An unexpected
 * structure throws for a private key but gives a null key for a public one, which Encrypt then
 * reports.
 */
#include "util/RSACryptoService.h"

#include "engine/base/Text.h"
#include "engine/reflect/ClassBuilder.h"
#include "util/Crypto.h"
#include "util/OpenSsl.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/rsa.h>

namespace nox {
namespace {

using namespace std::string_view_literals;

constexpr uint8_t INTEGER = 0x02;
constexpr uint8_t BIT_STRING = 0x03;
constexpr uint8_t SEQUENCE = 0x30;
// The sv suffix keeps the zero byte at the end, which a conversion from a plain character pointer
// would cut off.
constexpr std::string_view RSA_ENCRYPTION = "\x30\x0D\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x01\x01\x05\x00"sv;

// The order is that of the fields in a PKCS#1 private key. Modulus and exponent come first, so a
// public key can use the first two names by the same index.
constexpr const char* NUMBER_NAMES[] = {
    OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,
    OSSL_PKEY_PARAM_RSA_D,         OSSL_PKEY_PARAM_RSA_FACTOR1,
    OSSL_PKEY_PARAM_RSA_FACTOR2,   OSSL_PKEY_PARAM_RSA_EXPONENT1,
    OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1,
};

/// Reads just as much of DER as the two forms of key need.
class KeyReader {
public:
    // Holds a view only, so the decoded key has to outlive the reader and the numbers taken from
    // it.
    explicit KeyReader(std::string_view bytes) : _rest(bytes) {}

    // Takes count bytes off the front and moves on. The check comes first, so a truncated key
    // gives this error instead of one from substr.
    std::string_view Bytes(size_t count) {
        if (count > _rest.size())
            throw ArgumentError("the key ends too early");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    uint8_t Byte() { return static_cast<uint8_t>(Bytes(1).front()); }

    /// The length after `tag`, when it is written in the long form of one or two bytes.
    std::optional<size_t> LongHeader(uint8_t tag) {
        // Both bytes are consumed even when the tag is wrong, so after an empty answer the reader
        // has moved on and the caller has to give up.
        const bool isTag = Byte() == tag;
        const uint8_t form = Byte();
        return isTag && (form == 0x81 || form == 0x82) ? std::optional(Length(form)) : std::nullopt;
    }

    /// Big-endian; empty when something else stands here.
    std::string_view Integer() { return Byte() == INTEGER ? Bytes(Length(Byte())) : ""; }

private:
    // A short form is the length itself: 0x05 means 5. After 0x82, the bytes 0x01 0x0A mean 266;
    // after 0x81, the byte 0x80 means 128.
    size_t Length(uint8_t form) {
        if (form != 0x81 && form != 0x82)
            return form;
        // Read in a statement of its own, because two reads within one expression could run in
        // either order and swap the bytes.
        const size_t high = form == 0x82 ? Byte() : 0;
        return high << 8 | Byte();
    }

    std::string_view _rest;
};

/// The numbers are in the order of `NUMBER_NAMES`: two for a public key, all for a private one.
std::shared_ptr<EVP_PKEY> Import(const std::vector<std::string_view>& numbers) {
    const OpenSslPointer<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps pointers to the numbers until OSSL_PARAM_BLD_to_param has run, so they are
    // held here and cleared when freed.
    std::vector<OpenSslPointer<BIGNUM>> held;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const BIGNUM* number =
            held.emplace_back(BN_bin2bn(BytesOf(numbers[i]), SizeOf(numbers[i]), nullptr), BN_clear_free)
                .get();
        RequireSuccess(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), NUMBER_NAMES[i], number),
                       "import the key");
        // An empty view, which Integer answers for a wrong tag, becomes zero and is refused here.
        // The size limit applies to each number, not just the modulus.
        if (BN_is_zero(number) || BN_num_bits(number) > OPENSSL_RSA_MAX_MODULUS_BITS)
            throw ArgumentError("the key holds a number that is missing or too large");
    }
    // The padding takes 11 bytes of each block. RunBlocks subtracts them from the key size, so a
    // modulus of 11 bytes would leave blocks of 0 and a loop that makes no progress.
    if (BN_num_bytes(held.front().get()) <= RSA_PKCS1_PADDING_SIZE)
        throw ArgumentError("the key is too short");

    const OpenSslPointer<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const OpenSslPointer<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                               EVP_PKEY_CTX_free);
    // Two numbers make a public key; more make a pair.
    const int selection = numbers.size() > 2 ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;
    EVP_PKEY* key = nullptr;
    RequireSuccess(context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
                       EVP_PKEY_fromdata(context.get(), &key, selection, parameters.get()) > 0,
                   "import the key");
    return {key, EVP_PKEY_free};
}

#ifdef OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION
constexpr const char* IMPLICIT_REJECTION = OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION;
#else
constexpr const char* IMPLICIT_REJECTION = "implicit-rejection";
#endif

/// Newer libraries answer a block that a wrong key has garbled with random bytes unless they are told not
/// to, and a build against older headers may run on one of them, so the library is asked what it can set.
void RefuseGarbledBlocks(EVP_PKEY_CTX* context) {
    const OSSL_PARAM* settable = EVP_PKEY_CTX_settable_params(context);
    // A library that does not know the setting has nothing to switch off.
    if (!settable || !OSSL_PARAM_locate_const(settable, IMPLICIT_REJECTION))
        return;
    unsigned int isOn = 0;
    // The entry points at isOn, which therefore has to live until the call below is done.
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_uint(IMPLICIT_REJECTION, &isOn),
                                     OSSL_PARAM_construct_end()};
    RequireSuccess(EVP_PKEY_CTX_set_params(context, parameters) > 0, "decipher with RSA");
}

/// Runs the cipher over `input`, a block at a time; over one empty block when there is no input.
std::string RunBlocks(EVP_PKEY* key, std::string_view input, bool enciphers) {
    const auto keySize = static_cast<size_t>(EVP_PKEY_get_size(key));
    // A 2048-bit key has 256-byte blocks, of which 245 can hold text. A text of 300 bytes is split
    // into 245 and 55 and gives 512 bytes of cipher text.
    const size_t blockSize = enciphers ? keySize - RSA_PKCS1_PADDING_SIZE : keySize;
    if (!enciphers && (input.empty() || input.size() % keySize != 0))
        throw ArgumentError("the cipher text is not a whole number of blocks");

    const std::string_view action = enciphers ? "encipher with RSA" : "decipher with RSA";
    const OpenSslPointer<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    RequireSuccess(context &&
                       (enciphers ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init)(context.get()) > 0 &&
                       EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0,
                   action);
    // Has to follow the init call, since the context lists its settable parameters only once an
    // operation is chosen.
    if (!enciphers)
        RefuseGarbledBlocks(context.get());
    std::string output;
    std::string room(keySize, '\0');
    // The body runs at least once, so an empty text still gives one block, which deciphers back to
    // an empty text.
    do {
        const std::string_view block = input.substr(0, blockSize);
        // Goes in as the room available and comes back as the bytes written. It is set anew for
        // each block, since a deciphered block is shorter than the room.
        size_t size = room.size();
        const auto run = enciphers ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
        RequireSuccess(run(context.get(), RoomOf(room), &size, BytesOf(block), block.size()) > 0, action);
        output.append(room, 0, size);
        input.remove_prefix(block.size());
    } while (!input.empty());
    return output;
}

} // namespace

NOX_DESCRIBE(RSACryptoService, "RSACryptoService") {
    c.About("RSA with PKCS#1 v1.5 padding over texts of any length; keys are the Base64 of their DER form, a "
            "PKCS#1 private key and an X.509 public key. Failures are errors that hold no key.");
    c.Constructor("(privateKey, publicKey)", [](std::string_view privateKey, std::string_view publicKey) {
         return std::make_shared<RSACryptoService>(privateKey, publicKey);
     }).About("A service of the two keys; an empty text gives it none of that kind.");
    c.Method("setPrivateKey(key)", &RSACryptoService::setPrivateKey)
        .About("Replaces the private key; an empty text changes nothing.");
    c.Method("setPublicKey(key)", &RSACryptoService::setPublicKey)
        .About("Replaces the public key; an empty text changes nothing, and a key of another structure "
               "leaves it without one.");
    c.Method("Encrypt(text)", &RSACryptoService::Encrypt)
        .About("The text enciphered with the public key, in Base64.");
    c.Method("Decrypt(cipherText)", &RSACryptoService::Decrypt)
        .About("The text of Base64 cipher text, deciphered with the private key.");
}

RSACryptoService::RSACryptoService(std::string_view privateKey, std::string_view publicKey) {
    setPrivateKey(privateKey);
    setPublicKey(publicKey);
}

// The old key is replaced only after the new one has been built, so a key that throws leaves the
// old one in use.
void RSACryptoService::setPrivateKey(std::string_view key) {
    if (!key.empty())
        _privateKeyRsaProvider = CreateRsaProviderFromPrivateKey(key);
}

// Bad Base64, or a key that ends too early, throws and keeps the old key, whereas a null answer
// replaces it.
void RSACryptoService::setPublicKey(std::string_view key) {
    if (!key.empty())
        _publicKeyRsaProvider = CreateRsaProviderFromPublicKey(key);
}

std::string RSACryptoService::Encrypt(std::string_view text) const {
    if (!_publicKeyRsaProvider)
        throw Error("_publicKeyRsaProvider is null");
    return ToBase64(RunBlocks(_publicKeyRsaProvider.get(), text, true));
}

std::string RSACryptoService::Decrypt(std::string_view cipherText) const {
    if (!_privateKeyRsaProvider)
        throw Error("_privateKeyRsaProvider is null");
    // A character may be split between two blocks, so only the joined text is made valid.
    return ToValidUtf8(RunBlocks(_privateKeyRsaProvider.get(), FromBase64(cipherText), false));
}

RSACryptoService::Key RSACryptoService::CreateRsaProviderFromPrivateKey(std::string_view key) {
    const std::string der = FromBase64(key);
    KeyReader reader(der);
    if (!reader.LongHeader(SEQUENCE))
        throw Error("Unexpected value read binr.ReadUInt16()");
    // The version is an integer of one byte, which has to be 0. It is read apart from the numbers
    // because Import refuses zero.
    if (reader.Bytes(2) != "\x02\x01")
        throw Error("Unexpected version");
    if (reader.Byte() != 0)
        throw Error("Unexpected value read binr.ReadByte()");
    std::vector<std::string_view> numbers(std::size(NUMBER_NAMES));
    // Views into der, which stays alive until Import has copied them.
    for (std::string_view& number : numbers)
        number = reader.Integer();
    return Import(numbers);
}

RSACryptoService::Key RSACryptoService::CreateRsaProviderFromPublicKey(std::string_view key) {
    const std::string der = FromBase64(key);
    KeyReader reader(der);
    // Each read moves the reader on, so the order of the tests follows the nesting: outer
    // sequence, algorithm, bit string, its count of unused bits, inner sequence.
    if (!reader.LongHeader(SEQUENCE) || reader.Bytes(RSA_ENCRYPTION.size()) != RSA_ENCRYPTION ||
        !reader.LongHeader(BIT_STRING) || reader.Byte() != 0 || !reader.LongHeader(SEQUENCE))
        return nullptr;
    // Only the long form is accepted. A 1024-bit modulus with its leading zero byte has 129 bytes,
    // written as 0x81 0x81.
    const std::optional<size_t> modulusSize = reader.LongHeader(INTEGER);
    if (!modulusSize)
        return nullptr;
    const std::string_view modulus = reader.Bytes(*modulusSize);
    if (reader.Byte() != INTEGER)
        return nullptr;
    // The exponent's length is taken from a single byte: 65537 is stored as a length of 3 and
    // three bytes.
    return Import({modulus, reader.Bytes(reader.Byte())});
}

} // namespace nox
