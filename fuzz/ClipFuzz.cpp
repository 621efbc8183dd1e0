#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"

#include <cstdlib>

// Any bytes are a clip of some length, or an `Error`.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    try {
        if (AudioClip({"fuzzed.mp3", std::string(data, data + size)}).Length() <= 0)
            std::abort();
    } catch (const Error&) {
        return 0;
    }
    return 0;
}
