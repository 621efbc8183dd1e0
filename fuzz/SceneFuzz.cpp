#include "app/Register.h"
#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/content/Dependencies.h"
#include "engine/reflect/Class.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneReader.h"

// Any bytes are an `Error`, or dormant objects that can be cloned. Every asset that they name is one picture.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    const ServiceScope services;
    RegisterEverything();
    const AssetSource assets = [](const std::string& key, const Class& wanted) {
        if (auto asset = AssetAs(std::make_shared<Texture>(Picture(2, 2)), wanted))
            return asset;
        throw Error("\"{}\" is no {}", key, wanted.Name());
    };
    try {
        const JsonValue file = JsonValue::Parse({reinterpret_cast<const char*>(data), size}, "fuzzed.scene");
        std::vector<std::string> keys;
        ListAssetReferences(file, keys);
        for (const auto& root : ReadScene(file, assets))
            root->Clone();
    } catch (const Error&) {
        return 0;
    }
    return 0;
}
