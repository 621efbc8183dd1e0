#pragma once

#include "engine/base/Text.h"
#include "engine/scene/SceneReader.h"

#include <functional>
#include <memory>
#include <string>

namespace nox {

struct AssetFile {
    /// Below the content folder, with its ending. Messages about the file name it.
    std::string path;
    std::string bytes;
};

/// The second half of a load, on the main thread: makes the asset, taking what it refers to from `assets`.
using AssetMaker = std::function<std::shared_ptr<Object>(const AssetSource& assets)>;

/// The first half of a load: the slow work on the bytes. It may run on any thread, so it uses no service.
using AssetDecoder = AssetMaker (*)(AssetFile file);

/// What files become, by their ending. Each folder adds its kinds beside its classes.
class AssetKinds {
public:
    static AssetKinds& Instance();

    void Add(std::string ending, AssetDecoder decoder) { _decoders[std::move(ending)] = decoder; }

    /// Throws when the ending is of no known kind.
    AssetDecoder DecoderFor(const std::string& path) const;

    /// Both halves of a load, here and now.
    std::shared_ptr<Object> Make(AssetFile file, const AssetSource& assets) const;

private:
    TextMap<AssetDecoder> _decoders;
};

/// `asset` itself when it is of the wanted class, else its view as one, else null.
std::shared_ptr<Object> AssetAs(std::shared_ptr<Object> asset, const Class& wanted);

} // namespace nox
