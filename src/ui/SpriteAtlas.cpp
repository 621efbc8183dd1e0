/*
 * Finds sprites by name with a search through a list, and keeps each find in a dictionary that is
 * asked first the next time.
 */
#include "ui/SpriteAtlas.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(SpriteAtlas, "SpriteAtlas") {
    c.About("A list of sprites that ships inside a template, to be looked up by name.");
    c.Field("SpriteDatas", &SpriteAtlas::SpriteDatas).About("The sprites; entries may be nil.");
    c.Field("AtlasName", &SpriteAtlas::AtlasName).About("The atlas's name, for the scripts.");
    c.Field("RootImage", &SpriteAtlas::RootImage).About("An image, for the scripts.");
    c.Method("GetSpriteByName(Name)", &SpriteAtlas::GetSpriteByName)
        .About("The first sprite of that name, or nil; once found, it stays the answer whatever becomes of "
               "the list.");
}

std::shared_ptr<Sprite> SpriteAtlas::GetSpriteByName(std::optional<std::string_view> Name) {
    if (!Name)
        return nullptr;
    if (const auto known = SpriteDic.find(*Name); known != SpriteDic.end())
        return known->second;
    // A miss is not remembered: it walks the whole list each time, and a sprite added later can
    // still be found.
    for (const std::shared_ptr<Sprite>& sprite : SpriteDatas) {
        // Null entries are skipped. The dictionary shares ownership, so a sprite once found lives
        // on after it leaves the list.
        if (sprite && sprite->name == *Name)
            return SpriteDic[sprite->name] = sprite;
    }
    return nullptr;
}

} // namespace nox
