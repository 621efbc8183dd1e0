/*
 * Walks the object tree of a canvas from parent to child and turns the graphics that can be seen
 * into transformed, tinted pieces for the batcher. Each child adjusts its own copy of the parent's
 * DrawState, so nothing leaks to its siblings. An added graphic keeps the build number, matrix,
 * style and placement it was drawn with, which lets CanReplace and then Replace swap one mesh
 * without a new walk.
 */
#include "engine/canvas/DrawList.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/Graphic.h"

#include <algorithm>

namespace nox {
namespace {

/// In canvas units around what can be seen, so that rounding at its edge leaves out no pixel.
constexpr float SEEN_MARGIN = 2;

} // namespace

Rect BoundsOf(const std::vector<Vertex>& vertices) {
    // The inverted infinities let the first vertex set both corners. With no vertices they remain,
    // and the result is no usable rectangle; DrawList turns away a graphic with an empty mesh
    // before it reads its bounds.
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::Between(min, max);
}

void DrawList::Build(const Canvas& canvas) {
    _build = ++CanvasUpdater::Instance()._drawListBuilds;
    _batches.Clear();
    // It must be reset before StateOf, which can already set it for a plain transform between the
    // root and this canvas.
    _isVolatile = false;
    _root = &canvas.Root();
    // The canvas may lie below the root, so the state of the objects between them is gathered
    // first.
    Collect(canvas.GetSceneObject(), StateOf(canvas.GetSceneObject()));
}

// Recurses up to the root canvas's object and applies Enter on the way back down. The object must
// be the root's or lie below it, since the recursion ends only there.
DrawState DrawList::StateOf(const SceneObject& object) {
    DrawState state = &object == &_root->GetSceneObject() ? DrawState() : StateOf(*object.Parent());
    Enter(object, state);
    return state;
}

void DrawList::Enter(const SceneObject& object, DrawState& state) {
    // The root's own transform is left out, which keeps all positions in its space; Draw receives
    // the matrix from there to the world.
    if (&object != &_root->GetSceneObject())
        state.localToCanvas *= object.GetTransform().LocalToParent();
    if (const UiTransform* transform = UiTransform::Of(&object)) {
        for (const UiComponent* member : transform->Members())
            member->AdjustDrawing(state);
    } else if (object.ChildCount() > 0) {
        // A plain transform without children moves nothing that is drawn, so it leaves the list as
        // it is.
        _isVolatile = true;
    }
}

// The state must already include the object itself. Its own members are added before its children,
// so the children come later in the drawing order.
void DrawList::Collect(const SceneObject& object, const DrawState& state) {
    if (const UiTransform* transform = UiTransform::Of(&object)) {
        for (const UiComponent* member : transform->Members())
            member->AddTo(*this, state);
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActive() || Canvas::IsSortedApart(*child))
            continue;
        DrawState childState = state;
        Enter(*child, childState);
        Collect(*child, childState);
    }
}

void DrawList::Add(const Graphic& graphic, const DrawState& state) {
    if (graphic.IsInvisible())
        return;
    const Matrix4 matrix =
        graphic.SnapsToPixels() ? SnappedToPixels(state.localToCanvas) : state.localToCanvas;
    const Color tint = graphic.Tint() * Color{1, 1, 1, state.alpha};
    const Rect bounds = graphic.MeshBounds().Transformed(matrix);
    // A graphic skipped here or above keeps the number of an older build, so CanReplace refuses it
    // and it can only appear through a new Build.
    if (tint.a <= 0 || (state.clip && !state.clip->Overlaps(bounds)))
        return;
    DrawnPlace& drawn = graphic._drawn;
    drawn = {.build = _build,
             .localToCanvas = matrix,
             .tint = tint,
             .style = {graphic.OwnMaterial(), graphic.MainTexture(), state.clip, state.extraChannels},
             .seen = SeenArea(state)};
    drawn.placement = _batches.Add({graphic.GetGeometry(), matrix, tint, bounds, drawn.seen}, drawn.style);
}

// Pairs the present mesh with the matrix, tint and seen area of the last build, so it holds only
// while those have not changed.
Batcher::Piece DrawList::NewPieceOf(const Graphic& graphic) {
    const DrawnPlace& drawn = graphic._drawn;
    return {graphic.GetGeometry(), drawn.localToCanvas, drawn.tint,
            graphic.MeshBounds().Transformed(drawn.localToCanvas), drawn.seen};
}

bool DrawList::CanReplace(const Graphic& graphic) const {
    const DrawnPlace& drawn = graphic._drawn;
    // Once the list has been built, an equal number means that its last build placed this graphic;
    // one that another list has drawn since carries a different number.
    return drawn.build == _build && !_isVolatile && !graphic.IsInvisible() &&
           drawn.style.material == graphic.OwnMaterial() && drawn.style.texture == graphic.MainTexture() &&
           _batches.CanReplace(drawn.placement, NewPieceOf(graphic), drawn.style);
}

void DrawList::Replace(const Graphic& graphic) {
    _batches.Replace(graphic._drawn.placement, NewPieceOf(graphic));
}

// No DrawnPlace is recorded for such a piece, so it cannot be replaced later, and it is not
// snapped to pixels.
void DrawList::Add(Piece piece, const DrawState& state) {
    const Color tint = piece.tint * Color{1, 1, 1, state.alpha};
    const Rect bounds = piece.bounds.Transformed(piece.localToCanvas);
    if (tint.a <= 0 || (state.clip && !state.clip->Overlaps(bounds)))
        return;
    _batches.Add({.geometry = piece.geometry,
                  .transform = piece.localToCanvas,
                  .tint = tint,
                  .bounds = bounds,
                  .seen = SeenArea(state)},
                 {std::move(piece.material), std::move(piece.texture), state.clip, state.extraChannels});
}

std::optional<Rect> DrawList::SeenArea(const DrawState& state) const {
    // Only an overlay draws its space flat onto the screen; through a camera, depth could bring in what lies
    // outside.
    if (_root->mode != CanvasMode::Overlay)
        return std::nullopt;
    // A clip from x 100 to 300 inside a wider canvas gives a seen area from 98 to 302.
    Rect seen = state.clip ? state.clip->Intersection(_root->GetRect()) : _root->GetRect();
    seen.x -= SEEN_MARGIN;
    seen.y -= SEEN_MARGIN;
    seen.width += 2 * SEEN_MARGIN;
    seen.height += 2 * SEEN_MARGIN;
    return seen;
}

Matrix4 DrawList::SnappedToPixels(Matrix4 matrix) const {
    if (_root->mode == CanvasMode::World)
        return matrix;
    const Vector2 origin = _root->GetRect().Min();
    const float scale = _root->PixelsPerUnit();
    // Only the translation is rounded, in whole pixels from the canvas's minimum corner. At 2
    // pixels per unit and a corner at 0, an x of 10.3 is 20.6 pixels, rounds to 21 and becomes
    // 10.5.
    const Vector2 snapped = origin + glm::round((Vector2(matrix[3]) - origin) * scale) / scale;
    matrix[3] = {snapped, matrix[3].z, 1};
    return matrix;
}

void DrawList::Draw(Painter& painter, const Matrix4& canvasToWorld, bool testsDepth) {
    _batches.Draw(painter, canvasToWorld, testsDepth);
}

} // namespace nox
