#include "engine/base/Error.h"
#include "engine/content/Catalog.h"

#include <cstdlib>

// Any bytes are a catalog or an `Error`, and a catalog has the same keys once it is written and read again.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    std::optional<Catalog> catalog;
    try {
        catalog = Catalog::Parse({reinterpret_cast<const char*>(data), size}, "catalog.json");
    } catch (const Error&) {
        return 0;
    }
    if (Catalog::Parse(catalog->ToJson(), "again.json").Keys() != catalog->Keys())
        std::abort();
    return 0;
}
