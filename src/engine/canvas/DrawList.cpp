#include "engine/canvas/DrawList.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

#include <algorithm>

namespace nox {
namespace {

// These two keep the cost of placing one graphic constant.
constexpr size_t MAX_BATCHES_SKIPPED = 16;
constexpr size_t MAX_PARTS_COMPARED = 128;
/// In canvas units around what can be seen, so that rounding at its edge leaves out no pixel.
constexpr float SEEN_MARGIN = 2;

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

} // namespace

Rect BoundsOf(const std::vector<Vertex>& vertices) {
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::Between(min, max);
}

Rect BoundsOf(const std::vector<Quad>& quads) {
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Quad& quad : quads) {
        min = glm::min(min, quad.rect.Min());
        max = glm::max(max, quad.rect.Max());
    }
    return Rect::Between(min, max);
}

bool DrawList::Batch::Overlaps(const Rect& rect) const {
    return bounds.Overlaps(rect) &&
           (parts.size() > MAX_PARTS_COMPARED ||
            std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(rect); }));
}

void DrawList::Build(const Canvas& canvas) {
    for (Batch& batch : _batches) {
        batch.style = {};
        batch.indices.clear();
        batch.parts.clear();
    }
    _batchCount = 0;
    _isVolatile = false;
    _root = &canvas.Root();
    Geometry& geometry = _mesh.Edit();
    geometry.Clear();
    Collect(canvas.GetSceneObject(), StateOf(canvas.GetSceneObject()));
    for (const Batch& batch : _batches)
        geometry.indices.insert(geometry.indices.end(), batch.indices.begin(), batch.indices.end());
    geometry.Trim();
}

DrawState DrawList::StateOf(const SceneObject& object) {
    DrawState state = &object == &_root->GetSceneObject() ? DrawState() : StateOf(*object.Parent());
    Enter(object, state);
    return state;
}

void DrawList::Enter(const SceneObject& object, DrawState& state) {
    if (&object != &_root->GetSceneObject())
        state.localToCanvas *= object.GetTransform().LocalToParent();
    if (const UiTransform* transform = UiTransform::Of(&object)) {
        for (const UiComponent* member : transform->Members())
            member->AdjustDrawing(state);
    } else if (object.ChildCount() > 0) {
        _isVolatile = true;
    }
}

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
    // A graphic of quads has no geometry until one is asked for.
    static const Geometry none;
    const std::vector<Quad>& quads = graphic.GetQuads();
    Add({quads.empty() ? graphic.GetGeometry() : none, graphic.MeshBounds(), matrix, graphic.Tint(),
         graphic.OwnMaterial(), graphic.MainTexture(), quads},
        state);
}

void DrawList::Add(Piece piece, const DrawState& state) {
    const Color tint = piece.tint * Color{1, 1, 1, state.alpha};
    const Rect bounds = piece.bounds.Transformed(piece.localToCanvas);
    if (tint.a <= 0 || (state.clip && !state.clip->Overlaps(bounds)))
        return;

    std::vector<Vertex>& vertices = _mesh.Edit().vertices;
    Batch& batch = BatchFor(
        {std::move(piece.material), std::move(piece.texture), state.clip, state.extraChannels}, bounds);
    const bool isTinted = tint != Color::White();
    const auto place = [&](const Vertex& original) {
        Vertex vertex = original;
        vertex.position = piece.localToCanvas * Vector4(vertex.position, 1);
        if (isTinted)
            vertex.color = ByteColor::From(vertex.color.ToColor() * tint);
        return vertex;
    };
    // A long text reaches far beyond the screen: only the quads that can be seen become vertices, so that
    // the draw list and the driver hold what is drawn rather than all of it.
    const std::optional<Rect> seen = SeenArea(state);
    const bool isAllSeen = !seen || IsWithin(bounds, *seen);
    for (const Quad& quad : piece.quads) {
        if (!isAllSeen && !quad.rect.Transformed(piece.localToCanvas).Overlaps(*seen))
            continue;
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vertex& vertex : quad.Vertices())
            vertices.push_back(place(vertex));
        for (const uint32_t index : Quad::TRIANGLES)
            batch.indices.push_back(first + index);
    }
    for (const uint32_t index : piece.geometry.indices)
        batch.indices.push_back(index + static_cast<uint32_t>(vertices.size()));
    for (const Vertex& original : piece.geometry.vertices)
        vertices.push_back(place(original));
}

std::optional<Rect> DrawList::SeenArea(const DrawState& state) const {
    // Only an overlay draws its space flat onto the screen; through a camera, depth could bring in what lies
    // outside.
    if (_root->mode != CanvasMode::Overlay)
        return std::nullopt;
    Rect seen = state.clip ? state.clip->Intersection(_root->GetRect()) : _root->GetRect();
    seen.x -= SEEN_MARGIN;
    seen.y -= SEEN_MARGIN;
    seen.width += 2 * SEEN_MARGIN;
    seen.height += 2 * SEEN_MARGIN;
    return seen;
}

DrawList::Batch& DrawList::BatchFor(Style style, const Rect& bounds) {
    for (size_t skipped = 0; skipped < std::min(_batchCount, MAX_BATCHES_SKIPPED); ++skipped) {
        Batch& batch = _batches[_batchCount - 1 - skipped];
        if (batch.style == style) {
            batch.parts.push_back(bounds);
            batch.bounds = batch.bounds.Union(bounds);
            return batch;
        }
        if (batch.Overlaps(bounds))
            break;
    }
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.style = std::move(style);
    batch.parts.push_back(bounds);
    batch.bounds = bounds;
    return batch;
}

Matrix4 DrawList::SnappedToPixels(Matrix4 matrix) const {
    if (_root->mode == CanvasMode::World)
        return matrix;
    const Vector2 origin = _root->GetRect().Min();
    const float scale = _root->PixelsPerUnit();
    const Vector2 snapped = origin + glm::round((Vector2(matrix[3]) - origin) * scale) / scale;
    matrix[3] = {snapped, matrix[3].z, 1};
    return matrix;
}

void DrawList::Draw(Painter& painter, const Matrix4& canvasToWorld, bool testsDepth) {
    size_t firstIndex = 0;
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        painter.Draw({.mesh = _mesh,
                      .localToWorld = canvasToWorld,
                      .material = batch.style.material.get(),
                      .texture = batch.style.texture.get(),
                      .firstIndex = firstIndex,
                      .indexCount = batch.indices.size(),
                      .clip = batch.style.clip,
                      .extraChannels = batch.style.extraChannels,
                      .testsDepth = testsDepth});
        firstIndex += batch.indices.size();
    }
}

} // namespace nox
