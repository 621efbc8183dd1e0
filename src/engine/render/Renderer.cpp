/*
 * Draws each frame in the frame loop's draw phase, and captures or single textures on request.
 * `DrawScreen` takes the cameras with a target texture first, then the screen's cameras, directly
 * or through a smaller buffer that is stretched, and the overlay last. Each view goes through
 * `DrawView`, which queues, sorts and paints the drawables. `Clear` binds the framebuffer that the
 * drawing after it relies on, so the two must stay together. Headless frames draw nothing and only
 * mark textures as behind, for `CatchUp` to draw later.
 */
#include "engine/render/Renderer.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "engine/device/Window.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace nox {
namespace {

constexpr int SCREEN_DEPTH_BITS = 24;
constexpr int MAX_VERTICAL_BLANKS = 4;
constexpr float OVERLAY_DEPTH = 1e5f;

} // namespace

NOX_DESCRIBE(Renderer, "Engine.Renderer") {
    c.About("Draws the frame: the cameras that have a target texture, then those of the screen, then the "
            "overlay.");
    c.Static("Capture()", [] {
         return Renderer::Instance().Capture();
     }).About("A texture of the screen, drawn from the scene as it is now.");
    c.StaticReadOnly("drawCallCount", [] {
         return Renderer::Instance().DrawCallCount();
     }).About("How many draw calls the last screen took.");
    c.StaticReadOnly("bufferScale", [] { return Renderer::Instance().BufferScale(); })
        .About("The share of the screen's resolution at which its cameras draw, across and down; the overlay "
               "stays sharp.");
    // The settings are described as read-only; they change through the C++ setters.
    c.StaticReadOnly("qualityLevel", [] {
         return Renderer::Instance().QualityLevel();
     }).About("The quality level; 0 and 1 filter the textures of 3D meshes more cheaply.");
    c.StaticReadOnly("verticalBlanks", [] {
         return Renderer::Instance().VerticalBlanks();
     }).About("The refreshes of the display for each frame, from 0 to 4; 0 does not wait for any.");
}

Renderer& Renderer::Instance() {
    return Service<Renderer>();
}

Renderer::Renderer() {
    FrameLoop::Instance().Add(Phase::Draw, [this] { DrawFrame(); });
}

// This runs the whole of `DrawScreen`, so the counts of draw calls and uploaded bytes afterwards
// describe the capture.
std::shared_ptr<Texture> Renderer::Capture() {
    // Preparing comes first, so that the size and the scene are read in their final state.
    Prepare();
    const glm::ivec2 size(Screen::Instance().width, Screen::Instance().height);
    // Drawn straight into the texture's storage, a capture costs its own pixels and nothing more; a texture
    // of a picture in memory would cost them twice until it was drawn, and read back, a third time.
    // Without an alpha channel it is opaque as drawn: the blending of colours never reads the target's alpha.
    std::shared_ptr<Texture> texture(new Texture(size.x, size.y, true));
    const Target target{CaptureFramebuffer(size), size};
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Storage(), 0);
    // A texture that stays attached would keep its storage after it is deleted.
    const ScopeExit detach([&] {
        // Drawing binds other framebuffers, so the capture's own must be bound again before its
        // texture is detached.
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    });
    DrawScreen(target);
    return texture;
}

void Renderer::SetBufferScale(Vector2 scale) {
    // Zero is allowed here; `DrawScreen` raises each side to at least one pixel.
    _bufferScale = {Clamp01(scale.x), Clamp01(scale.y)};
}

void Renderer::SetQualityLevel(int level) {
    _qualityLevel = std::clamp(level, 0, MAX_QUALITY_LEVEL);
}

void Renderer::SetVerticalBlanks(int count) {
    _verticalBlanks = std::clamp(count, 0, MAX_VERTICAL_BLANKS);
}

Renderer::Target Renderer::TargetOf(RenderTexture& texture) {
    return {texture.Framebuffer(), {texture.Width(), texture.Height()}};
}

unsigned Renderer::CaptureFramebuffer(glm::ivec2 size) {
    const bool isNew = _captureFramebuffer.Create(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _captureFramebuffer.Name());
    // The depth buffer's `Create` stands first because `||` stops at the first true: after `isNew`
    // it would be skipped for a new framebuffer, leaving no buffer to attach. A new framebuffer
    // has no attachments, so it needs this step even at an unchanged size.
    if (_captureDepth.Create(GpuObject::Kind::Renderbuffer) || isNew || _captureSize != size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _captureDepth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _captureDepth.Name());
        _captureSize = size;
    }
    return _captureFramebuffer.Name();
}

void Renderer::Clear(const Target& target, std::optional<Color> color, bool clearsDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    // Both the scissor test and the depth mask limit what `glClear` reaches, so whatever the last
    // drawing left is undone first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    // With no colour and no depth the mask is 0, which clears nothing; the binding and viewport
    // are still set.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (clearsDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Renderer::Prepare() {
    if (prepare)
        prepare();
}

void Renderer::SortCameras() {
    // A stable sort allocates even when it has nothing to do.
    if (!std::ranges::is_sorted(_cameras, {}, &Camera::order))
        std::ranges::stable_sort(_cameras, {}, &Camera::order);
}

void Renderer::DrawFrame() {
    if (Application::Instance().isHeadless) {
        for (const Camera* camera : _cameras) {
            // The mark is only set for a target that is alive.
            if (camera->target)
                camera->target->_isBehind = camera->target->IsAlive();
        }
        return;
    }
    Window& window = Window::Instance();
    // Framebuffer 0 is the window's own.
    DrawScreen({0, {Screen::Instance().width, Screen::Instance().height}});
    window.Present(_verticalBlanks);
}

void Renderer::DrawNow(const Camera& camera, RenderTexture& texture) {
    // Preparing may run scripts, which may take the texture away.
    const std::shared_ptr<const Object> held = texture.shared_from_this();
    Prepare();
    texture._isBehind = false;
    if (texture.IsAlive())
        DrawCamera(camera, TargetOf(texture));
}

void Renderer::CatchUp(RenderTexture& texture) {
    Prepare();
    // Sorting follows the preparing, which may change the cameras. Several of them may share this
    // texture, and their order decides what ends up on top.
    SortCameras();
    texture._isBehind = false;
    for (const Camera* camera : _cameras) {
        if (camera->target.get() == &texture && texture.IsAlive())
            DrawCamera(*camera, TargetOf(texture));
    }
}

void Renderer::DrawScreen(const Target& screen) {
    _drawCallCount = 0;
    _uploadedByteCount = 0;
    SortCameras();
    // Target textures come first, so that the screen's cameras show this frame's content. A camera
    // whose target is destroyed draws nowhere: it is skipped here, and `DrawScreenCameras` takes
    // only those without a target.
    for (const Camera* camera : _cameras) {
        if (camera->target && camera->target->IsAlive()) {
            camera->target->_isBehind = false;
            DrawCamera(*camera, TargetOf(*camera->target));
        }
    }

    // Rounding up: a width of 1281 at a scale of 0.5 gives 641.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(Vector2(screen.size) * _bufferScale)), 1);
    if (size == screen.size) {
        // At full size the smaller buffer is of no use, so its memory is given back.
        _scaledBuffer.reset();
        DrawScreenCameras(screen);
    } else {
        if (!_scaledBuffer || _scaledBuffer->Size() != Vector2(size))
            _scaledBuffer = std::make_unique<RenderTexture>(size.x, size.y, SCREEN_DEPTH_BITS);
        DrawScreenCameras(TargetOf(*_scaledBuffer));
        // This binds the screen for drawing and turns off the scissor test, which would also cut
        // the blit. The colour needs no clearing, since the blit covers the whole screen.
        Clear(screen, std::nullopt, true);
        // Only the binding for reading changes, so the blit and the overlay still draw to the
        // screen.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _scaledBuffer->Framebuffer());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, screen.size.x, screen.size.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }

    const Vector2 pixels = screen.size;
    // One unit is one pixel, from the bottom left corner: on a screen 1920 wide, x = 480 lands at
    // -0.5 in clip space. The null camera asks the drawables for their place in the overlay.
    DrawView(nullptr, glm::orthoLH_NO(0.0f, pixels.x, 0.0f, pixels.y, -OVERLAY_DEPTH, OVERLAY_DEPTH), screen,
             false);
}

void Renderer::DrawScreenCameras(const Target& target) {
    // The target is cleared even when no camera draws to the screen.
    Clear(target, Color(), true);
    for (const Camera* camera : _cameras) {
        if (!camera->target)
            DrawCamera(*camera, target);
    }
}

void Renderer::DrawCamera(const Camera& camera, const Target& target) {
    // `Color` clears colour and depth, `Nothing` clears neither, and any other value clears the
    // depth alone.
    Clear(target, camera.clears == CameraClear::Color ? std::optional(camera.background) : std::nullopt,
          camera.clears != CameraClear::Nothing);
    DrawView(&camera, camera.WorldToClip(), target, camera.clears != CameraClear::Nothing);
}

void Renderer::DrawView(const Camera* camera, const Matrix4& worldToClip, const Target& target,
                        bool isDepthClear) {
    _queue.clear();
    for (Drawable* drawable : _drawables) {
        const std::optional<DrawOrder> order = drawable->OrderIn(camera);
        // A NaN compares false with everything, which would break the strict order that sorting
        // requires. The sequence is the place in the queue, so equal orders keep the order of
        // `_drawables` without a stable sort.
        if (order && !std::isnan(order->nearness))
            _queue.push_back({*order, _queue.size(), drawable});
    }
    std::ranges::sort(_queue, [](const Queued& left, const Queued& right) {
        return std::tie(left.order, left.sequence) < std::tie(right.order, right.sequence);
    });
    _worldBatches.Clear();
    Painter painter(camera, worldToClip, target.size, _worldBatches, isDepthClear);
    for (const Queued& queued : _queue)
        queued.drawable->Draw(painter);
    // What the painter still holds must go out before its calls are counted.
    painter.Flush();
    _drawCallCount += painter.CallCount();
}

} // namespace nox
