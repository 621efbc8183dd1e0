/*
 * Decodes the fuzzer's bytes as a picture and aborts, which the fuzzer reports, if its size breaks
 * the rules.
 */
#include "engine/base/Error.h"
#include "engine/render/Picture.h"

#include <cstdlib>

// Any bytes are a picture within the limit, or an `Error`.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    try {
        const Picture picture = Picture::Decode({reinterpret_cast<const char*>(data), size}, "fuzzed");
        // Each side is widened before multiplying, so the product is computed in `size_t`.
        if (std::max(picture.width, picture.height) > Picture::MAX_SIDE ||
            picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
            std::abort();
    } catch (const Error&) {
        return 0;
    }
    return 0;
}
