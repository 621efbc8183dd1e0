#pragma once

#include "engine/render/Batcher.h"

#include <array>
#include <optional>

namespace nox {

class Camera;

struct DrawCall {
    GpuMesh& mesh;
    Matrix4 localToWorld;
    /// Null means the default one.
    const Material* material = nullptr;
    /// Null means the material's main texture, or failing that white.
    Texture* texture = nullptr;
    /// Multiplies the material's tint.
    Color tint = Color::White();
    size_t firstIndex = 0;
    /// None means all the rest.
    std::optional<size_t> indexCount;
    /// In local space. Nothing is drawn outside the upright rectangle that it covers on the target.
    std::optional<Rect> clip;
    int extraChannels = VertexChannels::ALL;
    /// Whether the opaque things in front of it hide it.
    bool testsDepth = true;
    /// Whether its textures are seen smaller than their pixels, as those of a 3D mesh are: they then get
    /// mipmaps.
    bool isMinified = false;
};

/// Draws one view into the bound target. It sets a material's uniforms when the material changes, and any
/// other state of the driver only when it differs from what it set last; it knows nothing of what was set
/// before it began, and nothing else may change that state while it draws.
class Painter {
public:
    /// `world` holds what `Add` is given until it is drawn. `isDepthClear` says that the target's depth
    /// buffer has just been cleared.
    Painter(const Camera* camera, const Matrix4& worldToClip, Vector2 targetSize, Batcher& world,
            bool isDepthClear)
        : _camera(camera), _worldToClip(worldToClip), _targetSize(targetSize), _world(world),
          _isDepthClear(isDepthClear) {}

    /// Null for the overlay.
    const Camera* GetCamera() const { return _camera; }

    /// Draws what was added before it, and then the call.
    void Draw(const DrawCall& call);
    /// A piece of the world, whose transform takes it into world space. Those of one style that follow one
    /// another are drawn in one call, before the next `Draw`, or by `Flush`.
    void Add(const Batcher::Piece& piece, const Batcher::Style& style);
    void Flush();
    size_t CallCount() const { return _callCount; }

private:
    /// What this painter has set. Unset means unknown.
    struct Applied {
        const Shader* shader = nullptr;
        const Material* material = nullptr;
        Color materialTint;
        std::optional<Matrix4> localToWorld;
        std::optional<Color> tint;
        std::optional<Blend> blend;
        std::optional<bool> testsDepth;
        /// The scissor's pixels, or none when it is off.
        std::optional<std::optional<glm::ivec4>> scissor;
        /// By texture unit; the units past these are bound at every draw.
        std::array<const Texture*, 16> textures{};
        int activeUnit = -1;
        const GpuMesh* mesh = nullptr;
        int extraChannels = -1;
    };

    void Paint(const DrawCall& call);
    void FlushAt(const Matrix4& localToWorld);
    void UseShader(const Shader& shader);
    void SetMaterial(const Shader& shader, const Material& material, bool isMinified);
    void SetTexture(int unit, Texture* texture, bool isMinified);
    void SetPerDraw(const Shader& shader, const Material& material, const DrawCall& call);
    void SetBlend(Blend blend);
    void SetDepthTest(bool testsDepth);
    void SetClip(const DrawCall& call);

    const Camera* _camera;
    Matrix4 _worldToClip;
    Vector2 _targetSize;
    Batcher& _world;
    /// Until something opaque has written depth: testing against a clear buffer passes everything, and a
    /// software driver pays for it at every pixel.
    bool _isDepthClear;
    bool _isFlushing = false;
    size_t _callCount = 0;
    Applied _applied;
};

} // namespace nox
