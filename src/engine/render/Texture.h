#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Picture.h"

namespace nox {

class Sprite;

/// A ".png" or ".jpg" file, or any other picture to draw with. It moves to the graphics driver when it is
/// first drawn. Any thread may make one; the rest is for the main thread.
class Texture : public Asset {
    NOX_CLASS(Texture, Asset);

public:
    static AssetMaker Decode(AssetFile file);

    explicit Texture(Picture picture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }

    /// Whether coordinates beyond the edges wrap round, or stay at the edge.
    bool repeats = false;

    virtual Picture ReadPixels();

    /// Its pixels, in memory or with the driver.
    size_t NativeBytes() const override;

    /// Frees the pixels at once, whoever holds the texture. What uses it is not drawn any more.
    void Destroy() override;

    /// The whole picture as a sprite.
    std::shared_ptr<Object> ViewAs(const Class& wanted) override;

    /// For the painter: binds it to the active texture unit. A texture gets its mipmaps when it is first
    /// bound to be drawn minified, as by a 3D material; pictures drawn as sprites and in the UI have none.
    void Bind(bool isMinified = false);

protected:
    friend class Renderer;

    /// One without pixels, which drawing into its storage gives it. An opaque one keeps no alpha channel, and
    /// reads as opaque whatever is drawn into it.
    Texture(int width, int height, bool isOpaque = false);

    /// Binds its storage with the driver, made first when it has none, and answers its name.
    unsigned Storage();
    /// Gives the bound texture its storage and its pixels.
    virtual void Upload();
    /// Brings the bound texture up to date, before each use.
    virtual void Update(bool isMinified);

    GpuObject _texture;

private:
    int _width;
    int _height;
    bool _isOpaque;
    /// Until they are uploaded.
    Picture _picture;
    bool _isUploadedRepeating = false;
    /// Made when it is first drawn minified, from whatever filled its storage by then.
    bool _hasMipmaps = false;
    bool _blendsMipmaps = false;
    std::weak_ptr<Sprite> _sprite;
};

/// A texture that cameras draw into. It begins clear.
class RenderTexture : public Texture {
    NOX_CLASS(RenderTexture, Texture);

public:
    /// With `depthBits` of 0 it has no depth buffer.
    RenderTexture(int width, int height, int depthBits = 0);

    int DepthBits() const { return _depthBits; }

    Picture ReadPixels() override;
    size_t NativeBytes() const override;
    void Destroy() override;

private:
    friend class Renderer;

    void Upload() override;
    void Update(bool) override {}
    unsigned Framebuffer();

    int _depthBits;
    GpuObject _framebuffer;
    GpuObject _depth;
    /// A headless frame has gone by without its cameras being drawn.
    bool _isBehind = false;
};

} // namespace nox
