/*
 * Moves pictures to the graphics driver on first use and reads them back, for plain textures and
 * for those that cameras draw into. Bind calls Storage, which makes the texture object once, has
 * the virtual Upload fill it and leaves it bound; only then can wrapping and Update's mipmap
 * settings reach the right texture. A plain texture drops its pixels from memory when uploaded,
 * after which ReadPixels fetches them through a framebuffer. A render texture starts from clear
 * pixels instead and makes its own framebuffer when first asked for it.
 */
#include "engine/render/Texture.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <GLES3/gl3.h>

namespace nox {
namespace {

// Smaller copies would blur the neighbours in an atlas into one another.
constexpr int MAX_MIPMAP_LEVEL = 2;
constexpr int FIRST_QUALITY_WITH_BLENDED_MIPMAPS = 2;

// Acts on whichever texture is bound to the active unit, so the caller binds first.
void SetWrapping(bool repeats) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

NOX_DESCRIBE(Texture, "Engine.Texture") {
    c.About("A .png or .jpg file, or any other picture to draw with.");
    c.Static("Decode(bytes)",
             [](std::string_view bytes) {
                 return Shared<Texture>{std::make_shared<Texture>(Picture::Decode(bytes, "the bytes"))};
             })
        .About("A texture of the PNG or JPEG picture in the text of bytes; bytes that are neither are an "
               "error.");
    c.ReadOnly("width", &Texture::Width).About("Its width, in pixels.");
    c.ReadOnly("height", &Texture::Height).About("Its height, in pixels.");
    c.Property("repeats", &Texture::repeats)
        .About("Whether coordinates beyond the edges wrap round, or stay at the edge.");
    // ReadPixels is virtual, so a render texture catches up on its drawing before it is encoded.
    c.Method("EncodePng()", [](Texture& self) {
         return self.ReadPixels().EncodePng();
     }).About("Its pixels as the bytes of a PNG file.");
    c.Method("Destroy()", &Texture::Destroy)
        .About("Frees the pixels at once, whoever holds the texture; what uses it is not drawn any more.");
}

NOX_DESCRIBE(RenderTexture, "Engine.RenderTexture") {
    c.About("A texture that cameras draw into; it begins clear.");
    const auto make = [](int width, int height, int depthBits) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    };
    c.Constructor("(width, height, depthBits)", make, 0)
        .About("Makes one of that size in pixels, with a depth buffer of depthBits, or none for 0.");
    c.ReadOnly("depthBits", &RenderTexture::DepthBits).About("The bits of its depth buffer; 0 for none.");
}

AssetMaker Texture::Decode(AssetFile file) {
    // The picture is decoded before the maker is returned, and no driver call is made here; the
    // maker merely hands over the finished texture.
    return [texture = std::make_shared<Texture>(Picture::Decode(file.bytes, file.path))](const AssetSource&) {
        return texture;
    };
}

Texture::Texture(Picture picture) : Texture(picture.width, picture.height) {
    _picture = std::move(picture);
}

Texture::Texture(int width, int height, bool isOpaque) : _width(width), _height(height), _isOpaque(isOpaque) {
    Picture::RequireSize(width, height);
}

Picture Texture::ReadPixels() {
    if (!IsAlive())
        ThrowDeadHandle();
    // Not uploaded yet, so the copy in memory answers without the driver.
    if (!_picture.pixels.empty())
        return _picture;
    Storage();
    GpuObject framebuffer;
    framebuffer.Create(GpuObject::Kind::Framebuffer);
    // Only the read binding changes; the framebuffer being drawn into stays bound. An opaque
    // texture has no alpha channel, so its pixels read back with an alpha of 255.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    Picture picture(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

// The same figure before and after the upload. Mipmaps are not counted, and an opaque texture
// counts as if it had alpha. The sides are widened before they are multiplied, so that a large
// size does not overflow an int.
size_t Texture::NativeBytes() const {
    return IsAlive() ? size_t(_width) * size_t(_height) * sizeof(ByteColor) : 0;
}

void Texture::Destroy() {
    _texture.Reset();
    _picture = {};
    Retire();
}

std::shared_ptr<Object> Texture::ViewAs(const Class& wanted) {
    // Answers for Sprite itself and for the classes it derives from; any other class gets null.
    if (!ClassOf<Sprite>().IsA(wanted))
        return nullptr;
    std::shared_ptr<Sprite> sprite = _sprite.lock();
    if (!sprite) {
        // The texture holds the sprite weakly because the sprite holds the texture strongly; two
        // strong pointers would never be freed. A rectangle that ends exactly at Size() passes the
        // sprite's own check.
        _sprite = sprite = std::make_shared<Sprite>(std::static_pointer_cast<Texture>(shared_from_this()),
                                                    Rect::Between({}, Size()));
        sprite->name = name;
    }
    return sprite;
}

void Texture::Bind(bool isMinified) {
    Storage();
    // Changes the driver's setting only when `repeats` has changed since the last use. For a
    // texture that Storage has just made, the two already agree.
    if (std::exchange(_isUploadedRepeating, repeats) != repeats)
        SetWrapping(repeats);
    Update(isMinified);
}

unsigned Texture::Storage() {
    const bool isNew = _texture.Create(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (isNew) {
        // The default filter of GL reads mipmaps, and without them the texture would be incomplete
        // and not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        SetWrapping(_isUploadedRepeating = repeats);
        Upload();
    }
    return _texture.Name();
}

void Texture::Upload() {
    if (_isOpaque)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, _width, _height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _picture.pixels.empty() ? nullptr : _picture.pixels.data());
    // Frees the copy in memory; that it is empty is also how ReadPixels knows to ask the driver.
    _picture = {};
    _hasMipmaps = false;
}

void Texture::Update(bool isMinified) {
    const bool blends = Renderer::Instance().QualityLevel() >= FIRST_QUALITY_WITH_BLENDED_MIPMAPS;
    // Mipmaps cost a sixth of a sprite's frame in software, and what is drawn at its size or larger never
    // reads them.
    if (isMinified && !_hasMipmaps) {
        _hasMipmaps = true;
        // Set before the mipmaps are made, so that only levels 0 to 2 are needed: a side of 256
        // gets copies of 128 and 64.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MAX_MIPMAP_LEVEL);
        glGenerateMipmap(GL_TEXTURE_2D);
    } else if (!_hasMipmaps || _blendsMipmaps == blends) {
        // Without mipmaps the plain linear filter stays; with them, there is work only when the
        // quality level has crossed the threshold. Mipmaps made just now skip this test, since
        // their filter has still to be set.
        return;
    }
    _blendsMipmaps = blends;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blends ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), _depthBits(depthBits) {}

Picture RenderTexture::ReadPixels() {
    // Frames that were skipped have to be drawn before the pixels mean anything.
    if (_isBehind)
        Renderer::Instance().CatchUp(*this);
    return Texture::ReadPixels();
}

size_t RenderTexture::NativeBytes() const {
    // Follows the formats that Framebuffer picks: 16 bits or fewer take 2 bytes a pixel, more take
    // 4. At 100x100 with 24 bits, depth adds 40000 bytes.
    const size_t depthBytes = _depthBits == 0 ? 0 : _depthBits > 16 ? 4 : 2;
    return Texture::NativeBytes() + (IsAlive() ? size_t(Width()) * size_t(Height()) * depthBytes : 0);
}

void RenderTexture::Destroy() {
    _framebuffer.Reset();
    _depth.Reset();
    _isBehind = false;
    Texture::Destroy();
}

void RenderTexture::Upload() {
    // Storage given without data has undefined contents, so clear pixels are sent for the texture
    // to begin clear.
    const Picture clear(Width(), Height(), {0, 0, 0, 0});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.pixels.data());
}

unsigned RenderTexture::Framebuffer() {
    // Once it exists, its name is returned without binding it; only the call that makes it leaves
    // it bound.
    if (!_framebuffer.Create(GpuObject::Kind::Framebuffer))
        return _framebuffer.Name();
    // Gives the colour texture its storage before it is attached.
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    if (_depthBits > 0) {
        _depth.Create(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, _depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
        // A clear obeys the depth mask and the scissor, so either could leave parts of the new
        // depth buffer undefined. Both settings stay changed afterwards.
        glDepthMask(GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    return _framebuffer.Name();
}

} // namespace nox
