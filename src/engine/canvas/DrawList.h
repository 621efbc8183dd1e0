#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace nox {

class Canvas;
class Graphic;

/// What an object hands down to its graphics and its children. Its space is the root canvas's.
struct DrawState {
    Matrix4 localToCanvas;
    float alpha = 1;
    std::optional<Rect> clip;
    int extraChannels = 0;
};

/// The upright rectangle around the vertices.
Rect BoundsOf(const std::vector<Vertex>& vertices);
Rect BoundsOf(const std::vector<Quad>& quads);

/// The graphics of one canvas, merged into as few draw calls as their order allows. A graphic joins an
/// earlier batch of its material and texture unless it overlaps something that is drawn in between.
class DrawList {
public:
    /// A mesh, and how to draw it.
    struct Piece {
        const Geometry& geometry;
        Rect bounds;
        Matrix4 localToCanvas;
        Color tint = Color::White();
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        /// Drawn in place of the geometry when there are any.
        std::span<const Quad> quads = {};
    };

    /// Leaves out the canvases below that are sorted on their own.
    void Build(const Canvas& canvas);
    /// Whether it can change without anything being marked: a plain transform does not report its moves.
    bool IsVolatile() const { return _isVolatile; }

    void Add(const Graphic& graphic, const DrawState& state);
    void Add(Piece piece, const DrawState& state);

    void Draw(Painter& painter, const Matrix4& canvasToWorld, bool testsDepth);

private:
    struct Style {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        int extraChannels = 0;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        bool Overlaps(const Rect& rect) const;

        Style style;
        std::vector<uint32_t> indices;
        std::vector<Rect> parts;
        Rect bounds;
    };

    DrawState StateOf(const SceneObject& object);
    void Enter(const SceneObject& object, DrawState& state);
    void Collect(const SceneObject& object, const DrawState& state);
    Batch& BatchFor(Style style, const Rect& bounds);
    Matrix4 SnappedToPixels(Matrix4 matrix) const;
    /// In the root canvas's space, or none when all of it may be seen.
    std::optional<Rect> SeenArea(const DrawState& state) const;

    GpuMesh _mesh;
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
    bool _isVolatile = false;
    /// While building.
    const Canvas* _root = nullptr;
};

} // namespace nox
