#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace nox {

enum class ImageType {
    /// One quad, with its vertices in the order of `Rect::Corners`.
    Simple,
    /// The border keeps its size, and the middle stretches.
    Sliced,
    /// It repeats from the bottom left.
    Tiled,
    /// Only a part shows.
    Filled,
};
NOX_DESCRIBED(ImageType);

/// Where a filled image starts. The last two sweep round from twelve o'clock.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
NOX_DESCRIBED(ImageFill);

/// Shows a sprite, or a plain rectangle of its colour.
class Image : public Graphic {
    NOX_CLASS(Image, Graphic);

public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Shown in place of the sprite until it is set to null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType GetType() const { return _type; }
    void SetFillAmount(float amount);

    /// The pixels of the sprite that cover one unit of the canvas: 1 at the usual density.
    float PixelsPerUnit() const;
    /// Gives the rectangle the size of the sprite.
    void FitToSprite();

    std::shared_ptr<Texture> MainTexture() const override;

protected:
    void OnPopulateMesh(Geometry& mesh) override;
    SizeWish Measure(int axis) override;
    bool MayWish() const override { return true; }

private:
    Insets Border() const { return _border == Insets() ? ShownSprite()->border : _border; }
    Rect ShownRect() const;
    void AddSliced(Geometry& mesh, ByteColor color) const;
    void AddTiled(Geometry& mesh, ByteColor color) const;
    void AddFilled(Geometry& mesh, const Rect& uvRect, ByteColor color) const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    bool _keepsAspect = false;
    /// In pixels of the sprite. Unless it is all zeros, it stands in for the sprite's own.
    Insets _border;
    /// How large the sprite is drawn: the size of borders and tiles, and the preferred size.
    float _spriteScale = 1;
    ImageFill _fill = ImageFill::FromLeft;
    float _fillAmount = 1;
};

/// Shows a texture, such as one that a camera draws into.
class TextureImage : public Graphic {
    NOX_CLASS(TextureImage, Graphic);

public:
    std::shared_ptr<Texture> MainTexture() const override { return _texture; }

private:
    void OnPopulateMesh(Geometry& mesh) override {
        mesh.AddQuad(GetRect(), _uvRect, ByteColor::From(GetColor()));
    }

    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace nox
