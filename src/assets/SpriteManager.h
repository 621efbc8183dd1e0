#pragma once

#include "engine/canvas/Image.h"

namespace nox {

/// A table of sprites by name, filled from atlases and from templates that carry a `SpriteAtlas`. A later
/// sprite replaces an earlier one of its name. The table holds its sprites, so they outlast the load they
/// came from. Main thread only.
class SpriteManager : public Object {
    NOX_CLASS(SpriteManager, Object);

public:
    /// The names that each path has supplied, each once and in order.
    using Names = TextMap<std::vector<std::string>>;

    static SpriteManager& Instance();

    const Names& getNames() const { return _names; }

    // These two do nothing for a path that is recorded already.

    /// `path` is the key less ".prefab". A copy of the template stays in the scene.
    void LoadSpriteFromTemplate(const std::string& path);
    void LoadSrpiteAtlas(const std::string& path);

    /// Removes the names that the path supplied, whoever has supplied them since.
    void RemoveSrpiteAtlas(const std::string& path);
    void RemoveAll();

    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    /// Starts a load that is never released, and does not wait: null unless the asset is loaded already.
    std::shared_ptr<Sprite> GetSpriteFromRes(const std::string& key);

    /// Shows the picture at `url` on the image, if that is still there when the picture arrives.
    void LoadSpriteUrl(Handle<Image> image, const std::string& url);

private:
    void Add(const std::string& path, const std::string& name, std::shared_ptr<Sprite> sprite);

    TextMap<std::shared_ptr<Sprite>> _sprites;
    Names _names;
};

} // namespace nox
