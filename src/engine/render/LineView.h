#pragma once

#include "engine/render/WorldRenderer.h"

namespace nox {

/// A ribbon through points of the world, which faces the camera. The texture's x runs along it.
class LineView : public WorldRenderer {
    NOX_CLASS(LineView, WorldRenderer);

public:
    std::vector<Vector3> points;
    float width = 0.1f;
    Color color = Color::White();

    void Draw(Painter& painter) override;

private:
    /// From a point to the ribbon's edge, for a view along `forward`.
    Vector3 SideAt(size_t index, Vector3 forward) const;

    Geometry _ribbon;
};

} // namespace nox
