#include "engine/render/Sprite.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/AssetJson.h"

namespace nox {
namespace {

bool LiesWithin(const Rect& rect, const Texture& texture) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
           rect.Max().x <= texture.Size().x && rect.Max().y <= texture.Size().y;
}

} // namespace

NOX_DESCRIBE(Insets, "Engine.Insets") {
    c.Constructor("(left, bottom, right, top)", [](float left, float bottom, float right, float top) {
        return Insets{left, bottom, right, top};
    });
    c.Field("left", &Insets::left);
    c.Field("bottom", &Insets::bottom);
    c.Field("right", &Insets::right);
    c.Field("top", &Insets::top);
}

NOX_DESCRIBE(Sprite, "Engine.Sprite") {
    const auto make = [](std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                         Insets border) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    };
    c.Constructor("(texture, rect, pivot, pixelsPerUnit, border)", make, Vector2(0.5f),
                  Sprite::USUAL_PIXELS_PER_UNIT, Insets());
    c.ReadOnly("texture", &Sprite::texture);
    c.ReadOnly("rect", &Sprite::rect);
    c.ReadOnly("pivot", &Sprite::pivot);
    c.ReadOnly("pixelsPerUnit", &Sprite::pixelsPerUnit);
    c.ReadOnly("border", &Sprite::border);
}

NOX_DESCRIBE(Atlas, "Engine.Atlas") {
    c.Method("GetSprite(name)", &Atlas::GetSprite);
    c.Method("GetSprites()", &Atlas::GetSprites);
}

Sprite::Sprite(std::shared_ptr<Texture> source, Rect area, Vector2 pivotShare, float unitPixels, Insets edges)
    : texture(std::move(source)), rect(area), pivot(pivotShare), pixelsPerUnit(unitPixels), border(edges) {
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
    _texture = ReadAsset<Texture>(json["texture"], assets);
    for (const auto& [spriteName, entry] : json["sprites"].Members())
        _entries[spriteName] = ReadEntry(entry);
}

Atlas::Entry Atlas::ReadEntry(const JsonValue& json) const {
    json.AllowOnly({"rect", "pivot", "border"});
    Entry entry;
    // The file counts from the top, as picture editors do.
    const Vector4 rect = ReadNumbers(json["rect"]);
    entry.rect = {rect.x, _texture->Size().y - rect.y - rect.w, rect.z, rect.w};
    if (!LiesWithin(entry.rect, *_texture))
        json["rect"].Fail("the rectangle does not lie within the texture");
    if (const auto pivot = json.Find("pivot"))
        entry.pivot = ReadNumbers(*pivot);
    if (const auto border = json.Find("border")) {
        const Vector4 edges = ReadNumbers(*border);
        entry.border = {edges.x, edges.y, edges.z, edges.w};
    }
    return entry;
}

std::shared_ptr<Sprite> Atlas::GetSprite(std::string_view spriteName) {
    const auto found = _entries.find(spriteName);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    std::shared_ptr<Sprite> sprite = entry.sprite.lock();
    if (!sprite) {
        entry.sprite = sprite = std::make_shared<Sprite>(_texture, entry.rect, entry.pivot,
                                                         Sprite::USUAL_PIXELS_PER_UNIT, entry.border);
        sprite->name = spriteName;
        sprite->_atlas = shared_from_this();
    }
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Atlas::GetSprites() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& [spriteName, entry] : _entries)
        sprites.push_back(GetSprite(spriteName));
    return sprites;
}

} // namespace nox
