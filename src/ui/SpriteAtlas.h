#pragma once

#include "engine/canvas/Image.h"

namespace nox {

/// A list of sprites that ships inside a template, to be looked up by name. The ".atlas" asset is `Atlas`.
class SpriteAtlas : public Component {
    NOX_CLASS(SpriteAtlas, Component);

public:
    /// Entries may be null.
    std::vector<std::shared_ptr<Sprite>> SpriteDatas;
    std::string AtlasName;
    Handle<Image> RootImage;

    /// The first of that name, or null. Once found, it stays the answer whatever becomes of the list.
    std::shared_ptr<Sprite> GetSpriteByName(std::optional<std::string_view> Name);

private:
    TextMap<std::shared_ptr<Sprite>> SpriteDic;
};

} // namespace nox
