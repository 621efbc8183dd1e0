#include "engine/base/Error.h"
#include "util/Crypto.h"
#include "util/RSACryptoService.h"

#include <functional>

// Any bytes are a key or an `Error`, and so is using whatever key they make.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string key = ToBase64(bytes);
    const std::function<void()> uses[] = {
        [&] { RSACryptoService("", key).Encrypt("text"); },
        [&] { RSACryptoService(key, "").Decrypt(ToBase64(std::string(128, '\1'))); },
        [&] { RSACryptoService(bytes, bytes); },
    };
    for (const auto& use : uses) {
        try {
            use();
        } catch (const Error&) {
            continue;
        }
    }
    return 0;
}
