#include "engine/base/Error.h"
#include "engine/content/Bundle.h"

// Any bytes are a bundle whose files can be read, or an `Error`.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    try {
        const Bundle bundle("fuzzed.bundle", std::string(data, data + size));
        for (const std::string& file : bundle.Files())
            bundle.Read(file);
    } catch (const Error&) {
        return 0;
    }
    return 0;
}
