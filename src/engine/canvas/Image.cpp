/*
 * Lays a sprite over a rectangle as one quad, nine slices, repeated tiles or a partly filled
 * shape. OnPopulateMesh chooses the way, and the helpers cut positions and texture coordinates to
 * match, so that the picture stays aligned with the shape. Without a sprite, the sliced and tiled
 * types fall back to one plain quad. Setters mark the mesh dirty, and the layout too where the
 * preferred size depends on the value.
 */
#include "engine/canvas/Image.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

// Tiles are enlarged rather than exceed this number along a side, which holds a mesh to about
// 10,000 quads however small the sprite is.
constexpr float MAX_TILES_A_SIDE = 100;

/// The point at those shares of the rectangle's width and height.
Vector2 PointOf(const Rect& rect, Vector2 share) {
    return rect.Min() + rect.Size() * share;
}

Rect PartOf(const Rect& rect, const Rect& shares) {
    return Rect::Between(PointOf(rect, shares.Min()), PointOf(rect, shares.Max()));
}

/// The four lines that cut a rectangle into nine, on both axes.
std::array<Vector2, 4> CutsOf(const Rect& rect, Vector2 low, Vector2 high) {
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

/// A fan of triangles, with a corner of the rectangle or the middle of an edge at every eighth of a turn.
void AddSweep(Geometry& mesh, const Rect& rect, const Rect& uvRect, ByteColor color, float turns,
              float direction) {
    const auto add = [&](Vector2 share) {
        mesh.vertices.push_back({{PointOf(rect, share), 0}, color, PointOf(uvRect, share)});
    };
    add(Vector2(0.5f));
    // The last step is cut short to end at the exact share. For 0.3 turns, 2.4 rounds up to 3
    // steps, with corners at 0, 45, 90 and 108 degrees and three triangles.
    const auto steps = static_cast<uint32_t>(std::ceil(turns * 8));
    for (uint32_t step = 0; step <= steps; ++step) {
        const float angle = glm::radians(std::min(static_cast<float>(step) / 8, turns) * 360);
        const Vector2 towards(std::sin(angle) * direction, std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square: 45 degrees gives the share (1, 1), a corner, and 0 degrees gives (0.5, 1), the
        // middle of the top.
        add(0.5f + towards / std::max(std::abs(towards.x), std::abs(towards.y)) / 2.0f);
        // The middle is vertex 0, so the point of this step is vertex step + 1 and the one before
        // it is vertex step.
        if (step > 0)
            mesh.AddTriangle(0, step, step + 1);
    }
}

} // namespace

NOX_DESCRIBE(ImageType, "Engine.ImageType") {
    c.About("How an image lays its sprite over its rectangle.");
    c.Enumerator("Simple", ImageType::Simple).About("The sprite stretched over the rectangle.");
    c.Enumerator("Sliced", ImageType::Sliced).About("The border keeps its size, and the middle stretches.");
    c.Enumerator("Tiled", ImageType::Tiled).About("The sprite repeats from the bottom left.");
    c.Enumerator("Filled", ImageType::Filled).About("Only the part given by fill and fillAmount shows.");
}

NOX_DESCRIBE(ImageFill, "Engine.ImageFill") {
    c.About("Where a filled image starts; the last two sweep round from twelve o'clock.");
    c.Enumerator("FromLeft", ImageFill::FromLeft);
    c.Enumerator("FromRight", ImageFill::FromRight);
    c.Enumerator("FromBottom", ImageFill::FromBottom);
    c.Enumerator("FromTop", ImageFill::FromTop);
    c.Enumerator("Clockwise", ImageFill::Clockwise);
    c.Enumerator("Anticlockwise", ImageFill::Anticlockwise);
}

NOX_DESCRIBE(Image, "Engine.Image") {
    c.About("Shows a sprite, or a plain rectangle of its colour when it has none.");
    c.Field("sprite", &Image::GetSprite, &Image::SetSprite)
        .About("The sprite that it shows; nil shows a plain rectangle.");
    c.Property("overrideSprite", &Image::_overrideSprite, &Image::SetOverrideSprite)
        .About("Shown in place of sprite until it is set to nil.");
    c.WatchedField("imageType", &Image::_type, &Image::MarkMeshAndLayoutDirty)
        .About("How the sprite covers the rectangle, an ImageType.");
    // Measure does not look at the aspect, so the mesh alone has to follow; the type, border and
    // scale do change the preferred size.
    c.WatchedField("keepsAspect", &Image::_keepsAspect, &Image::MarkMeshDirty)
        .About("Whether a simple or filled sprite keeps its proportions within the rectangle.");
    c.WatchedField("border", &Image::_border, &Image::MarkMeshAndLayoutDirty)
        .About("The border of a sliced image, in pixels of the sprite; all zeroes means the sprite's own.");
    c.WatchedField("spriteScale", &Image::_spriteScale, &Image::MarkMeshAndLayoutDirty)
        .About("How large the sprite is drawn: the size of borders and tiles, and the preferred size.");
    c.WatchedField("fill", &Image::_fill, &Image::MarkMeshDirty)
        .About("Where a filled image starts, an ImageFill.");
    c.Field("fillAmount", &Image::_fillAmount, &Image::SetFillAmount)
        .About("The share of a filled image that shows, from 0 to 1.");
    c.Method("FitToSprite()", &Image::FitToSprite).About("Gives the rectangle the size of the sprite.");
}

NOX_DESCRIBE(TextureImage, "Engine.TextureImage") {
    c.About("Shows a texture, such as one that a camera draws into.");
    // The mesh does not depend on which texture is shown, so no rebuild is needed.
    c.WatchedField("texture", &TextureImage::_texture, &TextureImage::InvalidateDrawing)
        .About("The texture that it shows; nil shows a plain rectangle.");
    c.WatchedField("uvRect", &TextureImage::_uvRect, &TextureImage::MarkMeshDirty)
        .About("The part of the texture that it shows, in shares of its width and height.");
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (std::exchange(_sprite, sprite) != sprite)
        MarkMeshAndLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (std::exchange(_overrideSprite, sprite) != sprite)
        MarkMeshAndLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // Comparing with the clamped amount means that setting 1.5 on a full image rebuilds nothing.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount))
        MarkMeshDirty();
}

float Image::PixelsPerUnit() const {
    const float density = ShownSprite() ? ShownSprite()->pixelsPerUnit / Sprite::USUAL_PIXELS_PER_UNIT : 1;
    // A sprite of twice the usual density gives 2, so 64 of its pixels measure 32 units; a
    // spriteScale of 2 brings that back to 64. A scale of 0 or less is ignored, which avoids
    // dividing by it.
    return _spriteScale > 0 ? density / _spriteScale : density;
}

void Image::FitToSprite() {
    if (!ShownSprite())
        return;
    UiTransform& transform = GetUiTransform();
    // With both anchors at one point, the size delta is the whole size and not an addition to the
    // span between them.
    transform.SetAnchors(transform.AnchorMin(), transform.AnchorMin());
    transform.SetSizeDelta(ShownSprite()->rect.Size() / PixelsPerUnit());
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->texture : nullptr;
}

SizeWish Image::Measure(int axis) {
    if (!ShownSprite())
        return {};
    // The middle of these types can take any size, so only the borders ask for room: 10 pixels on
    // either side at 2 pixels per unit prefer a width of 10.
    const bool stretches = _type == ImageType::Sliced || _type == ImageType::Tiled;
    return {.preferred = (stretches ? Border().Total() : ShownSprite()->rect.Size())[axis] / PixelsPerUnit()};
}

void Image::OnPopulateMesh(Geometry& mesh) {
    // Written as a negation so that a NaN size is turned away as well. The mesh stays empty, and
    // the divisions by tile and border sizes below are not reached.
    if (!(GetRect().width > 0 && GetRect().height > 0))
        return;
    const ByteColor color = ByteColor::From(GetColor());
    const Rect uvRect = ShownSprite() ? ShownSprite()->UvRect() : Rect{0, 0, 1, 1};
    // Unlike the next two types, a filled image needs no sprite; its plain rectangle is cut in the
    // same way.
    if (_type == ImageType::Filled)
        AddFilled(mesh, uvRect, color);
    else if (_type == ImageType::Sliced && ShownSprite())
        AddSliced(mesh, color);
    else if (_type == ImageType::Tiled && ShownSprite())
        AddTiled(mesh, color);
    else
        mesh.AddQuad(ShownRect(), uvRect, color);
}

Rect Image::ShownRect() const {
    if (!_keepsAspect || !ShownSprite())
        return GetRect();
    const Vector2 room = GetRect().Size() / ShownSprite()->rect.Size();
    // The smaller ratio makes the sprite fit on both axes. A 50 by 50 sprite in a 200 by 100
    // rectangle has ratios 4 and 2, and shows at 100 by 100.
    const Vector2 size = ShownSprite()->rect.Size() * std::min(room.x, room.y);
    // The pivot is the origin of the object's space, so spare room is shared out by it: a pivot x
    // of 0 keeps the sprite at the left edge, 0.5 in the middle.
    const Vector2 corner = -GetUiTransform().Pivot() * size;
    return Rect::Between(corner, corner + size);
}

void Image::AddSliced(Geometry& mesh, ByteColor color) const {
    const Sprite& sprite = *ShownSprite();
    const Insets border = Border();
    // A border that does not fit shrinks on both axes alike, which keeps round corners round.
    const Vector2 room = GetRect().Size() / glm::max(border.Total(), 1e-3f);
    // In a width of 30, borders of 40 pixels in total allow a scale of 0.75 at most, which leaves
    // the middle column no width. The floor of 1e-3 above keeps a missing border from dividing by
    // zero.
    const float scale = std::min({1 / PixelsPerUnit(), room.x, room.y});
    const auto cuts = CutsOf(GetRect(), border.Min() * scale, border.Max() * scale);
    // These cuts do not take the scale, so a shrunken border still shows the sprite's whole
    // border.
    const auto uvCuts =
        CutsOf(sprite.UvRect(), border.Min() / sprite.texture->Size(), border.Max() / sprite.texture->Size());
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vector2, 4>& lines) {
                return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            // A side without a border, or a middle squeezed to nothing, gives an empty cell that
            // needs no quad.
            if (cell(cuts).width > 0 && cell(cuts).height > 0)
                mesh.AddQuad(cell(cuts), cell(uvCuts), color);
        }
    }
}

void Image::AddTiled(Geometry& mesh, ByteColor color) const {
    const Rect& rect = GetRect();
    const Vector2 tile =
        glm::max(ShownSprite()->rect.Size() / PixelsPerUnit(), rect.Size() / MAX_TILES_A_SIDE);
    const Vector2 count = rect.Size() / tile;
    for (int y = 0; y < Truncate(std::ceil(count.y)); ++y) {
        for (int x = 0; x < Truncate(std::ceil(count.x)); ++x) {
            const Vector2 corner = rect.Min() + Vector2(x, y) * tile;
            // The last row and column are cut off, not squeezed. A count of 2.5 gives three
            // columns, and the third is half a tile wide with the left half of the sprite.
            const Vector2 share = glm::min(count - Vector2(x, y), 1.0f);
            mesh.AddQuad(Rect::Between(corner, corner + share * tile),
                         PartOf(ShownSprite()->UvRect(), Rect::Between({}, share)), color);
        }
    }
}

void Image::AddFilled(Geometry& mesh, const Rect& uvRect, ByteColor color) const {
    if (_fillAmount == 0)
        return;
    if (_fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise)
        return AddSweep(mesh, ShownRect(), uvRect, color, _fillAmount,
                        _fill == ImageFill::Clockwise ? 1 : -1);
    // The same shares cut both the rectangle and the texture, so the sprite is uncovered and not
    // squashed. FromRight at 0.25 starts at 0.75 and shows the last quarter.
    const float start = _fill == ImageFill::FromRight || _fill == ImageFill::FromTop ? 1 - _fillAmount : 0;
    const bool isHorizontal = _fill == ImageFill::FromLeft || _fill == ImageFill::FromRight;
    const Rect shares = isHorizontal ? Rect{start, 0, _fillAmount, 1} : Rect{0, start, 1, _fillAmount};
    mesh.AddQuad(PartOf(ShownRect(), shares), PartOf(uvRect, shares), color);
}

} // namespace nox
