#include "engine/render/Batcher.h"

#include "engine/render/Painter.h"

#include <algorithm>

namespace nox {
namespace {

// These two keep the cost of placing one piece constant.
constexpr size_t MAX_BATCHES_SKIPPED = 16;
constexpr size_t MAX_PARTS_COMPARED = 128;

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

} // namespace

bool Batcher::Batch::Overlaps(const Rect& rect) const {
    return !isBounded ||
           (bounds.Overlaps(rect) &&
            (parts.size() > MAX_PARTS_COMPARED ||
             std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(rect); })));
}

void Batcher::Clear() {
    for (Batch& batch : std::span(_batches).first(_batchCount)) {
        batch.style = {};
        batch.indices.clear();
        batch.parts.clear();
    }
    _batchCount = 0;
    _mesh.Edit().Clear();
    _isFinished = false;
}

void Batcher::Add(const Piece& piece, const Style& style) {
    std::vector<Vertex>& vertices = _mesh.Edit().vertices;
    Batch& batch = BatchFor(style, piece.bounds);
    const bool isTinted = piece.tint != Color::White();
    const auto place = [&](const Vertex& original) {
        Vertex vertex = original;
        vertex.position = piece.transform * Vector4(vertex.position, 1);
        if (isTinted)
            vertex.color = ByteColor::From(vertex.color.ToColor() * piece.tint);
        return vertex;
    };
    // A long text reaches far beyond the screen: only the quads that can be seen become vertices, so that
    // the batches and the driver hold what is drawn rather than all of it.
    const bool isAllSeen = !piece.seen || (piece.bounds && IsWithin(*piece.bounds, *piece.seen));
    for (const Quad& quad : piece.quads) {
        if (!isAllSeen && !quad.rect.Transformed(piece.transform).Overlaps(*piece.seen))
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
    _isFinished = false;
}

Batcher::Batch& Batcher::BatchFor(const Style& style, const std::optional<Rect>& bounds) {
    for (size_t skipped = 0; skipped < std::min(_batchCount, MAX_BATCHES_SKIPPED); ++skipped) {
        Batch& batch = _batches[_batchCount - 1 - skipped];
        if (batch.style == style) {
            if (bounds) {
                batch.parts.push_back(*bounds);
                batch.bounds = batch.bounds.Union(*bounds);
            }
            batch.isBounded = batch.isBounded && bounds;
            return batch;
        }
        if (!bounds || batch.Overlaps(*bounds))
            break;
    }
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.style = style;
    batch.isBounded = bounds.has_value();
    if (bounds)
        batch.parts.push_back(*bounds);
    batch.bounds = bounds.value_or(Rect());
    return batch;
}

void Batcher::Finish() {
    if (std::exchange(_isFinished, true))
        return;
    Geometry& geometry = _mesh.Edit();
    geometry.indices.clear();
    for (const Batch& batch : std::span(_batches).first(_batchCount))
        geometry.indices.insert(geometry.indices.end(), batch.indices.begin(), batch.indices.end());
    geometry.Trim();
}

void Batcher::Draw(Painter& painter, const Matrix4& toWorld, bool testsDepth) {
    Finish();
    size_t firstIndex = 0;
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        painter.Draw({.mesh = _mesh,
                      .localToWorld = toWorld,
                      .material = batch.style.material.get(),
                      .texture = batch.style.texture.get(),
                      .tint = batch.style.tint,
                      .firstIndex = firstIndex,
                      .indexCount = batch.indices.size(),
                      .clip = batch.style.clip,
                      .extraChannels = batch.style.extraChannels,
                      .testsDepth = testsDepth});
        firstIndex += batch.indices.size();
    }
}

} // namespace nox
