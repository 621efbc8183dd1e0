/*
 * Picks a decoder by a file's ending, runs both halves of a load in a row, and fits the finished
 * object to the class that the caller wants.
 */
#include "engine/content/AssetKinds.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/content/Asset.h"
#include "engine/content/FileRead.h"
#include "engine/reflect/Class.h"

#include <filesystem>

namespace nox {

AssetKinds& AssetKinds::Instance() {
    return Service<AssetKinds>();
}

AssetDecoder AssetKinds::DecoderFor(const std::string& path) const {
    const auto found = _decoders.find(std::filesystem::path(path).extension().string());
    if (found == _decoders.end())
        throw Error("{}: no kind of asset has this ending", path);
    return found->second;
}

std::shared_ptr<Object> AssetKinds::Make(AssetFile file, const AssetSource& assets) const {
    // The file is moved into the decoder below, so its path is copied first for naming the result.
    const std::string path = file.path;
    return NameAfterFile(DecoderFor(path)(std::move(file))(assets), path);
}

std::shared_ptr<Object> AssetAs(std::shared_ptr<Object> asset, const Class& wanted) {
    if (!asset || asset->GetClass().IsA(wanted))
        return asset;
    // An object that is no `Asset` has no views, so it gives null.
    auto* viewable = dynamic_cast<Asset*>(asset.get());
    return viewable ? viewable->ViewAs(wanted) : nullptr;
}

} // namespace nox
