/*
 * Builds a ribbon that faces the camera and hands it to the painter. Every draw rebuilds it, since
 * its sideways direction depends on the view of the camera at hand; the mesh is kept as a member
 * to reuse its memory. SideAt gives the offset from a point to its edge, and Draw places a vertex
 * on either side.
 */
#include "engine/render/LineView.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

namespace nox {
namespace {

// A corner is widened to keep the ribbon's width, but no more than this, or a sharp one would be a spike.
constexpr float MAX_WIDENING = 2;

} // namespace

NOX_DESCRIBE(LineView, "Engine.LineView") {
    c.About("A ribbon through points of the world that faces the camera; the texture's x runs along it.");
    c.Field("points", &LineView::points).About("The points that it passes through, in world space.");
    c.Field("width", &LineView::width).About("Its width, in world units.");
    c.Field("color", &LineView::color).About("The colour that multiplies its texture.");
}

void LineView::Draw(Painter& painter) {
    if (points.size() < 2)
        return;
    const Vector3 forward = painter.GetCamera()->GetTransform().Rotation() * Vector3(0, 0, 1);
    Geometry& mesh = _ribbon;
    mesh.Clear();
    for (uint32_t i = 0; i < points.size(); ++i) {
        const Vector3 side = SideAt(i, forward);
        // Counts points, not length: three points have x at 0, 0.5 and 1 however far apart they
        // are.
        const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        mesh.vertices.push_back({points[i] - side, {}, {along, 0}});
        mesh.vertices.push_back({points[i] + side, {}, {along, 1}});
        if (i > 0) {
            // Joins this pair of vertices to the one before: for i = 1 the triangles are (0, 1, 3)
            // and (3, 2, 0).
            mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i + 1);
            mesh.AddTriangle(2 * i + 1, 2 * i, 2 * i - 2);
        }
    }
    painter.Add({.geometry = mesh}, {.material = material, .tint = color});
}

Vector3 LineView::SideAt(size_t index, Vector3 forward) const {
    const auto across = [&](size_t from, size_t to) {
        return Normalized(glm::cross(forward, points[to] - points[from]));
    };
    const Vector3 before = index > 0 ? across(index - 1, index) : Vector3();
    const Vector3 after = index + 1 < points.size() ? across(index, index + 1) : Vector3();
    const Vector3 side = Normalized(before + after);
    // At a right angle both dots are about 0.71, so the half width grows 1.41 times; the floor of
    // 0.5 stops it at twice. At an end the missing neighbour's dot is 0, and the other one, 1,
    // wins.
    return side * width / 2.0f / std::max({glm::dot(side, before), glm::dot(side, after), 1 / MAX_WIDENING});
}

} // namespace nox
