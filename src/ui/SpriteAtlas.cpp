#include "ui/SpriteAtlas.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(SpriteAtlas, "SpriteAtlas") {
    c.Field("SpriteDatas", &SpriteAtlas::SpriteDatas);
    c.Field("AtlasName", &SpriteAtlas::AtlasName);
    c.Field("RootImage", &SpriteAtlas::RootImage);
    c.Method("GetSpriteByName(Name)", &SpriteAtlas::GetSpriteByName);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSpriteByName(std::optional<std::string_view> Name) {
    if (!Name)
        return nullptr;
    if (const auto known = SpriteDic.find(*Name); known != SpriteDic.end())
        return known->second;
    for (const std::shared_ptr<Sprite>& sprite : SpriteDatas) {
        if (sprite && sprite->name == *Name)
            return SpriteDic[sprite->name] = sprite;
    }
    return nullptr;
}

} // namespace nox
