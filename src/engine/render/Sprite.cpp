/*
 * Builds sprites and atlases and describes them, with their insets, to Lua. Atlas::Decode parses
 * the JSON at once and returns a maker, whose Atlas loads its texture first and then checks each
 * entry against the texture's size. Sprites of an atlas are made only when asked for. An entry
 * holds its sprite weakly while the sprite holds the atlas strongly, so a sprite in use keeps its
 * identity and the two do not keep each other alive for good.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/AssetJson.h"

namespace nox {
namespace {

// Touching the far edges is allowed: in a 64x64 texture (0, 0, 64, 64) fits, while (1, 0, 64, 64)
// ends at 65 and does not. An empty rectangle never fits, and a NaN fails its comparison.
bool LiesWithin(const Rect& rect, const Texture& texture) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
           rect.Max().x <= texture.Size().x && rect.Max().y <= texture.Size().y;
}

} // namespace

NOX_DESCRIBE(Insets, "Engine.Insets") {
    c.About(
        "Distances inwards from the four edges of a rectangle; copied when it crosses into or out of Lua.");
    c.Constructor("(left, bottom, right, top)", [](float left, float bottom, float right, float top) {
         return Insets{left, bottom, right, top};
     }).About("Makes one.");
    c.Field("left", &Insets::left).About("From the left edge.");
    c.Field("bottom", &Insets::bottom).About("From the bottom edge.");
    c.Field("right", &Insets::right).About("From the right edge.");
    c.Field("top", &Insets::top).About("From the top edge.");
}

NOX_DESCRIBE(Sprite, "Engine.Sprite") {
    c.About("A rectangle of a texture, in pixels from its bottom-left corner.");
    const auto make = [](std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                         Insets border) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    };
    c.Constructor("(texture, rect, pivot, pixelsPerUnit, border)", make, Vector2(0.5f),
                  Sprite::USUAL_PIXELS_PER_UNIT, Insets())
        .About("A sprite of that rectangle of the texture, with its pivot as shares of it (the centre unless "
               "given), its pixels per unit of a canvas and the border that a sliced image keeps; a "
               "rectangle outside the texture is an error.");
    c.ReadOnly("texture", &Sprite::texture).About("The texture that it is part of.");
    c.ReadOnly("rect", &Sprite::rect).About("Its rectangle in the texture, in pixels from the bottom left.");
    c.ReadOnly("pivot", &Sprite::pivot)
        .About("The point that it is placed by, from (0, 0) at its bottom left to (1, 1).");
    c.ReadOnly("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .About("The pixels of it that cover one unit of a canvas.");
    c.ReadOnly("border", &Sprite::border).About("What a sliced image does not stretch, in pixels.");
}

NOX_DESCRIBE(Atlas, "Engine.Atlas") {
    c.About("An .atlas file: named sprites of one texture.");
    c.Method("GetSprite(name)", &Atlas::GetSprite).About("The sprite of that name; nil when there is none.");
    c.Method("GetSprites()", &Atlas::GetSprites).About("All its sprites, by name.");
}

Sprite::Sprite(std::shared_ptr<Texture> source, Rect area, Vector2 pivotShare, float unitPixels, Insets edges)
    : texture(std::move(source)), rect(area), pivot(pivotShare), pixelsPerUnit(unitPixels), border(edges) {
    // Written as a negated comparison so that NaN is refused along with 0 and less. The texture
    // has to be tested before LiesWithin dereferences it.
    if (!texture || !(pixelsPerUnit > 0))
        throw ArgumentError("a sprite needs a texture, and more than 0 pixels per unit");
    if (!LiesWithin(rect, *texture))
        throw ArgumentError("a sprite of {}x{} at ({}, {}) does not fit a texture of {}x{}", rect.width,
                            rect.height, rect.x, rect.y, texture->Width(), texture->Height());
}

AssetMaker Atlas::Decode(AssetFile file) {
    return [json = JsonValue::Parse(file.bytes, file.path)](const AssetSource& assets) {
        return std::make_shared<Atlas>(json, assets);
    };
}

Atlas::Atlas(const JsonValue& json, const AssetSource& assets) {
    json.AllowOnly({"texture", "sprites"});
    // Must come before the entries, since ReadEntry turns and checks their rectangles by the size
    // of this texture.
    _texture = ReadAsset<Texture>(json["texture"], assets);
    for (const auto& [spriteName, entry] : json["sprites"].Members())
        _entries[spriteName] = ReadEntry(entry);
}

Atlas::Entry Atlas::ReadEntry(const JsonValue& json) const {
    json.AllowOnly({"rect", "pivot", "border"});
    Entry entry;
    // The file counts from the top, as picture editors do.
    const Vector4 rect = ReadNumbers(json["rect"]);
    // In a texture 256 high, a rectangle 48 high that starts 16 from the top gets y = 256 - 16 -
    // 48 = 192.
    entry.rect = {rect.x, _texture->Size().y - rect.y - rect.w, rect.z, rect.w};
    if (!LiesWithin(entry.rect, *_texture))
        json["rect"].Fail("the rectangle does not lie within the texture");
    // Without a pivot or a border the entry keeps its defaults, the centre and no insets.
    if (const auto pivot = json.Find("pivot"))
        entry.pivot = ReadNumbers(*pivot);
    if (const auto border = json.Find("border")) {
        const Vector4 edges = ReadNumbers(*border);
        // The four numbers are left, bottom, right and top; unlike the rectangle they are
        // distances from edges, so nothing is flipped.
        entry.border = {edges.x, edges.y, edges.z, edges.w};
    }
    return entry;
}

std::shared_ptr<Sprite> Atlas::GetSprite(std::string_view spriteName) {
    const auto found = _entries.find(spriteName);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    // Gives nothing when no sprite was made yet or its last holder let go; both cases make a new
    // one below.
    std::shared_ptr<Sprite> sprite = entry.sprite.lock();
    if (!sprite) {
        entry.sprite = sprite = std::make_shared<Sprite>(_texture, entry.rect, entry.pivot,
                                                         Sprite::USUAL_PIXELS_PER_UNIT, entry.border);
        sprite->name = spriteName;
        // While anyone holds the sprite, the atlas and its entry live on, so asking again by name
        // finds this same object.
        sprite->_atlas = shared_from_this();
    }
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Atlas::GetSprites() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Goes through GetSprite so that sprites already in use are shared rather than doubled; the
    // map gives them in the order of their names.
    for (const auto& [spriteName, entry] : _entries)
        sprites.push_back(GetSprite(spriteName));
    return sprites;
}

} // namespace nox
