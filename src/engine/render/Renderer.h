#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

#include <vector>

namespace nox {

/// Draws the frame: the cameras that have a target texture, then those of the screen, then the overlay.
/// A headless frame is drawn only when its pixels are asked for. Main thread only.
class Renderer {
public:
    static constexpr int MAX_QUALITY_LEVEL = 5;

    static Renderer& Instance();

    Renderer();

    /// The screen, drawn from the scene as it is now, opaque. Its pixels are with the driver alone.
    std::shared_ptr<Texture> Capture();
    /// Of the screen that was drawn last.
    size_t DrawCallCount() const { return _drawCallCount; }
    /// The bytes of vertices and indices that the screen drawn last gave the driver.
    size_t UploadedByteCount() const { return _uploadedByteCount; }

    /// The screen's cameras draw at this share of its resolution; the overlay stays sharp. Each factor is
    /// held between a pixel and 1.
    void SetBufferScale(Vector2 scale);
    Vector2 BufferScale() const { return _bufferScale; }

    /// It is held between 0 and the highest, where it starts. Levels 0 and 1 filter the textures of 3D
    /// meshes, the ones with mipmaps, more cheaply.
    void SetQualityLevel(int level);
    int QualityLevel() const { return _qualityLevel; }

    /// The refreshes of the display for each frame, held between 0 and 4; 0 does not wait for any.
    void SetVerticalBlanks(int count);
    int VerticalBlanks() const { return _verticalBlanks; }

    /// Runs before a drawing that is out of turn, to finish what the frame would have finished by then.
    std::function<void()> prepare;

private:
    friend class Camera;
    friend class Drawable;
    friend class GpuMesh;
    friend class RenderTexture;

    struct Target {
        unsigned framebuffer;
        glm::ivec2 size;
    };

    struct Queued {
        DrawOrder order;
        size_t sequence;
        Drawable* drawable;
    };

    static Target TargetOf(RenderTexture& texture);
    static void Clear(const Target& target, std::optional<Color> color, bool clearsDepth);

    /// Bound, with a depth buffer of that size and no colour.
    unsigned CaptureFramebuffer(glm::ivec2 size);
    void Prepare();
    void SortCameras();
    void DrawFrame();
    void DrawNow(const Camera& camera, RenderTexture& texture);
    /// Draws what headless frames have left undrawn.
    void CatchUp(RenderTexture& texture);
    void DrawScreen(const Target& screen);
    void DrawScreenCameras(const Target& target);
    void DrawCamera(const Camera& camera, const Target& target);
    /// `isDepthClear` when the target's depth buffer has just been cleared.
    void DrawView(const Camera* camera, const Matrix4& worldToClip, const Target& target, bool isDepthClear);

    std::vector<Camera*> _cameras;
    std::list<Drawable*> _drawables;
    std::vector<Queued> _queue;
    /// The world's graphics of the view being drawn.
    Batcher _worldBatches;
    std::unique_ptr<RenderTexture> _scaledBuffer;
    /// What every capture draws through, into the storage of its own texture.
    GpuObject _captureFramebuffer;
    GpuObject _captureDepth;
    glm::ivec2 _captureSize{0};
    Vector2 _bufferScale{1};
    int _qualityLevel = MAX_QUALITY_LEVEL;
    int _verticalBlanks = 1;
    size_t _drawCallCount = 0;
    size_t _uploadedByteCount = 0;
};

NOX_DESCRIBED(Renderer);

} // namespace nox
