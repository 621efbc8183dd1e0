#pragma once

#include "engine/render/Batcher.h"
#include "engine/scene/SceneObject.h"

namespace nox {

class Canvas;
class Graphic;
class Painter;

/// Where a graphic was put by the last build of its draw list.
struct DrawnPlace {
    /// `DrawList`'s build.
    int64_t build = 0;
    Batcher::Placement placement;
    Matrix4 localToCanvas;
    Color tint;
    Batcher::Style style;
    std::optional<Rect> seen;
};

/// What an object hands down to its graphics and its children. Its space is the root canvas's.
struct DrawState {
    Matrix4 localToCanvas;
    float alpha = 1;
    std::optional<Rect> clip;
    int extraChannels = 0;
};

/// The upright rectangle around the vertices.
Rect BoundsOf(const std::vector<Vertex>& vertices);

/// The graphics of one canvas, merged into as few draw calls as their order allows (`Batcher`).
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
    };

    /// Leaves out the canvases below that are sorted on their own.
    void Build(const Canvas& canvas);
    /// Whether it can change without anything being marked: a plain transform does not report its moves.
    bool IsVolatile() const { return _isVolatile; }

    void Add(const Graphic& graphic, const DrawState& state);
    void Add(Piece piece, const DrawState& state);
    /// Whether the graphic's new mesh can take the place of the one of the last build (`Batcher::Replace`),
    /// when nothing else has changed.
    bool CanReplace(const Graphic& graphic) const;
    void Replace(const Graphic& graphic);

    void Draw(Painter& painter, const Matrix4& canvasToWorld, bool testsDepth);

private:
    static Batcher::Piece NewPieceOf(const Graphic& graphic);
    DrawState StateOf(const SceneObject& object);
    void Enter(const SceneObject& object, DrawState& state);
    void Collect(const SceneObject& object, const DrawState& state);
    Matrix4 SnappedToPixels(Matrix4 matrix) const;
    /// In the root canvas's space, or none when all of it may be seen.
    std::optional<Rect> SeenArea(const DrawState& state) const;

    Batcher _batches;
    /// Of the last build, unique among all draw lists.
    int64_t _build = 0;
    bool _isVolatile = false;
    /// While building.
    const Canvas* _root = nullptr;
};

} // namespace nox
