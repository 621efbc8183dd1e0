#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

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

/// Draws one view into the bound target.
class Painter {
public:
    Painter(const Camera* camera, const Matrix4& worldToClip, Vector2 targetSize)
        : _camera(camera), _worldToClip(worldToClip), _targetSize(targetSize) {}

    /// Null for the overlay.
    const Camera* GetCamera() const { return _camera; }

    void Draw(const DrawCall& call);
    size_t CallCount() const { return _callCount; }

private:
    void SetUniforms(const Shader& shader, const Material& material, const DrawCall& call) const;
    void SetClip(const DrawCall& call) const;

    const Camera* _camera;
    Matrix4 _worldToClip;
    Vector2 _targetSize;
    size_t _callCount = 0;
};

} // namespace nox
