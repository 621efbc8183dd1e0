#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace nox {

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vector2 Min() const { return {left, bottom}; }
    Vector2 Max() const { return {right, top}; }
    Vector2 Total() const { return Min() + Max(); }

    bool operator==(const Insets&) const = default;
};

NOX_DESCRIBED(Insets);

/// A rectangle of a texture, in pixels from its bottom-left corner.
class Sprite : public Asset {
    NOX_CLASS(Sprite, Asset);

public:
    static constexpr float USUAL_PIXELS_PER_UNIT = 100;

    /// Throws when the rectangle does not lie within the texture.
    Sprite(std::shared_ptr<Texture> source, Rect area, Vector2 pivotShare = Vector2(0.5f),
           float unitPixels = USUAL_PIXELS_PER_UNIT, Insets edges = {});

    /// The rectangle in texture coordinates.
    Rect UvRect() const { return Rect::Between(rect.Min() / texture->Size(), rect.Max() / texture->Size()); }

    const std::shared_ptr<Texture> texture;
    const Rect rect;
    /// From (0, 0) at the bottom left to (1, 1).
    const Vector2 pivot;
    const float pixelsPerUnit;
    /// What a sliced image does not stretch.
    const Insets border;

private:
    friend class Atlas;

    /// Keeps the atlas loaded, so that the sprite's key goes on giving this object.
    std::shared_ptr<const Object> _atlas;
};

/// An ".atlas" file: named sprites of one texture.
class Atlas : public Asset {
    NOX_CLASS(Atlas, Asset);

public:
    static AssetMaker Decode(AssetFile file);

    Atlas(const JsonValue& json, const AssetSource& assets);

    /// Null when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName);
    /// By name.
    std::vector<std::shared_ptr<Sprite>> GetSprites();

    std::shared_ptr<Object> FindPart(std::string_view part) override { return GetSprite(part); }

private:
    struct Entry {
        Rect rect;
        Vector2 pivot{0.5f};
        Insets border;
        std::weak_ptr<Sprite> sprite;
    };

    Entry ReadEntry(const JsonValue& json) const;

    std::shared_ptr<Texture> _texture;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace nox
