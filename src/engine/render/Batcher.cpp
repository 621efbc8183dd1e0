/*
 * Gathers pieces of geometry into batches by style, keeps pieces that overlap in their order, and
 * draws each batch with one call. Add finds a batch through BatchFor, then appends vertices to one
 * of two shared pools and indices to the batch itself. Finish later joins the indices of each pool
 * in batch order, and Draw walks the batches in that same order. A piece whose shape is unchanged
 * can be rewritten with Replace once CanReplace has agreed; Clear begins a new filling.
 */
#include "engine/render/Batcher.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <array>

namespace nox {
namespace {

// These two keep the cost of placing one piece constant.
constexpr size_t MAX_BATCHES_SKIPPED = 16;
constexpr size_t MAX_PARTS_COMPARED = 128;

// The 1 as fourth component makes the transform's translation apply. A white tint would change
// nothing, so the conversion to floats and back is skipped.
Vertex Placed(const Vertex& original, const Batcher::Piece& piece) {
    Vertex vertex = original;
    vertex.position = piece.transform * Vector4(vertex.position, 1);
    if (piece.tint != Color::White())
        vertex.color = ByteColor::From(vertex.color.ToColor() * piece.tint);
    return vertex;
}

// Shared edges count as within, so a rectangle is within itself.
bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

/// Whether all its triangles are kept.
bool IsWhole(const Batcher::Piece& piece) {
    // A piece with an area to be seen but unknown bounds is not whole, so its triangles are tested
    // one by one.
    return !piece.seen || (piece.bounds && IsWithin(*piece.bounds, *piece.seen));
}

} // namespace

// Past the limit on parts, the bounds of the whole batch decide. That can report an overlap in a
// gap between parts, which costs a batch but never breaks the order.
bool Batcher::Batch::Overlaps(const Rect& rect) const {
    return !isBounded ||
           (bounds.Overlaps(rect) &&
            (parts.size() > MAX_PARTS_COMPARED ||
             std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(rect); })));
}

void Batcher::Clear() {
    for (Batch& batch : std::span(_batches).first(_batchCount)) {
        // Lets go of the material and texture, which a kept batch would otherwise hold on to. The
        // bounds and flags stay stale until BatchFor takes the batch again.
        batch.style = {};
        batch.indices.clear();
        batch.parts.clear();
    }
    _batchCount = 0;
    for (GpuMesh& pool : _pools)
        pool.Edit().Clear();
    _isFinished = false;
}

Batcher::Placement Batcher::Add(const Piece& piece, const Style& style) {
    bool wentPast = false;
    Batch& batch = BatchFor(style, piece.bounds, wentPast);
    Geometry& pool = _pools[batch.Pool()].Edit();
    _isFinished = false;
    // A long text reaches far beyond the screen: only the triangles that can be seen become vertices, so
    // that the batches and the driver hold what is drawn rather than all of it.
    if (!IsWhole(piece)) {
        AddSeen(piece, batch, pool);
        // The empty placement names no batch, so CanReplace refuses it and the piece has to be
        // added anew.
        return {};
    }
    const Geometry& geometry = piece.geometry;
    // The batch is recorded by index because _batches may move its elements as it grows.
    const Placement placement{.batch = static_cast<size_t>(&batch - _batches.data()),
                              .firstVertex = pool.vertices.size(),
                              .vertexCount = geometry.vertices.size(),
                              .firstIndex = batch.indices.size(),
                              .bounds = piece.bounds.value_or(Rect()),
                              .wentPast = wentPast};
    // A piece counts its vertices from 0, the pool from its own start: with firstVertex 100, index
    // 2 becomes 102.
    for (const uint32_t index : geometry.indices)
        batch.indices.push_back(static_cast<uint32_t>(placement.firstVertex) + index);
    pool.vertices.resize(pool.vertices.size() + geometry.vertices.size());
    // In pool 1 the extras run parallel to the vertices, so both must have the same length before
    // Copy writes to them.
    if (batch.Pool() == 1)
        pool.extras.resize(pool.vertices.size());
    Copy(piece, batch.Pool(), placement.firstVertex);
    return placement;
}

bool Batcher::CanReplace(const Placement& placement, const Piece& piece, const Style& style) const {
    if (!placement.batch || *placement.batch >= _batchCount || !piece.bounds || !IsWhole(piece))
        return false;
    const Batch& batch = _batches[*placement.batch];
    // The order was settled with the old bounds. A piece that reaches beyond them might now
    // overlap one that it went past, or that went past it.
    if ((batch.isPassed || placement.wentPast) && !IsWithin(*piece.bounds, placement.bounds))
        return false;
    const Geometry& geometry = piece.geometry;
    if (!(batch.style == style) || geometry.vertices.size() != placement.vertexCount ||
        placement.firstIndex + geometry.indices.size() > batch.indices.size())
        return false;
    for (size_t i = 0; i < geometry.indices.size(); ++i) {
        if (batch.indices[placement.firstIndex + i] != placement.firstVertex + geometry.indices[i])
            return false;
    }
    // An old piece of more triangles would leave some of them behind.
    const size_t end = placement.firstIndex + geometry.indices.size();
    // With firstVertex 100 and four vertices, a following index of 104 belongs to the next piece,
    // while 103 is still one of the old piece's.
    return end == batch.indices.size() || batch.indices[end] >= placement.firstVertex + placement.vertexCount;
}

// Rewrites only vertices, so the joined indices stay valid and Finish need not run again. Call it
// only when CanReplace has said yes, as the sizes are not compared here.
void Batcher::Replace(const Placement& placement, const Piece& piece) {
    Copy(piece, _batches.at(placement.batch.value()).Pool(), placement.firstVertex);
}

void Batcher::Copy(const Piece& piece, size_t pool, size_t firstVertex) {
    Geometry& target = _pools[pool].Edit();
    const Geometry& geometry = piece.geometry;
    for (size_t i = 0; i < geometry.vertices.size(); ++i)
        target.vertices[firstVertex + i] = Placed(geometry.vertices[i], piece);
    if (pool == 1) {
        for (size_t i = 0; i < geometry.vertices.size(); ++i)
            target.extras[firstVertex + i] = geometry.ExtrasOf(i);
    }
}

void Batcher::AddSeen(const Piece& piece, Batch& batch, Geometry& pool) {
    const Geometry& geometry = piece.geometry;
    // Neighbouring triangles share vertices, as the two of a quad do: those of the last few are not copied
    // again.
    constexpr size_t REMEMBERED = 4;
    std::array<std::pair<uint32_t, uint32_t>, REMEMBERED> copies;
    // UINT32_MAX marks an unused entry, which matches no vertex of the piece.
    copies.fill({UINT32_MAX, 0});
    size_t nextCopy = 0;
    // Answers the pool index of a vertex, adding it only if it is not remembered. A quad of 0 1 2
    // and 2 3 0 finds 2 and 0 again, so it adds four vertices instead of six.
    const auto copy = [&](uint32_t index, const Vertex& placed) {
        for (const auto& [source, target] : copies) {
            if (source == index)
                return target;
        }
        const auto target = static_cast<uint32_t>(pool.vertices.size());
        pool.vertices.push_back(placed);
        if (batch.Pool() == 1)
            pool.extras.push_back(geometry.ExtrasOf(index));
        copies[nextCopy++ % REMEMBERED] = {index, target};
        return target;
    };
    for (size_t i = 0; i + 3 <= geometry.indices.size(); i += 3) {
        const std::span corners = std::span(geometry.indices).subspan(i, 3);
        std::array<Vertex, 3> placed;
        Vector2 min(INFINITY);
        Vector2 max(-INFINITY);
        for (size_t corner = 0; corner < 3; ++corner) {
            placed[corner] = Placed(geometry.vertices.at(corners[corner]), piece);
            min = glm::min(min, Vector2(placed[corner].position));
            max = glm::max(max, Vector2(placed[corner].position));
        }
        // Tests the triangle's bounding rectangle, so one that only comes near a corner of the
        // area may be kept as well.
        if (!Rect::Between(min, max).Overlaps(*piece.seen))
            continue;
        for (size_t corner = 0; corner < 3; ++corner)
            batch.indices.push_back(copy(corners[corner], placed[corner]));
    }
}

Batcher::Batch& Batcher::BatchFor(const Style& style, const std::optional<Rect>& bounds, bool& wentPast) {
    // Searches back from the newest batch. A matching style is accepted before any overlap test,
    // since within a batch the new piece is still drawn after the older ones.
    for (size_t skipped = 0; skipped < std::min(_batchCount, MAX_BATCHES_SKIPPED); ++skipped) {
        Batch& batch = _batches[_batchCount - 1 - skipped];
        if (batch.style == style) {
            // With five batches and two skipped, the piece joins batch 2, and batches 3 and 4 are
            // marked.
            for (Batch& passed : std::span(_batches).subspan(_batchCount - skipped, skipped))
                passed.isPassed = true;
            wentPast = skipped > 0;
            if (bounds) {
                batch.parts.push_back(*bounds);
                batch.bounds = batch.bounds.Union(*bounds);
            }
            // One piece of unknown bounds makes the whole batch unbounded, so no later piece can
            // go past it.
            batch.isBounded = batch.isBounded && bounds;
            return batch;
        }
        // Going further back would draw the piece beneath something it may overlap. Unknown bounds
        // stop the search after the last batch.
        if (!bounds || batch.Overlaps(*bounds))
            break;
    }
    // Grows only when no batch is left over from an earlier filling.
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.style = style;
    batch.isBounded = bounds.has_value();
    batch.isPassed = false;
    if (bounds)
        batch.parts.push_back(*bounds);
    batch.bounds = bounds.value_or(Rect());
    return batch;
}

void Batcher::Finish() {
    // Joins the indices once per filling; Add resets the flag, so drawing the same content again
    // skips the work.
    if (std::exchange(_isFinished, true))
        return;
    for (size_t pool = 0; pool < POOLS; ++pool) {
        Geometry& geometry = _pools[pool].Edit();
        geometry.indices.clear();
        for (const Batch& batch : std::span(_batches).first(_batchCount)) {
            if (batch.Pool() == pool)
                geometry.indices.insert(geometry.indices.end(), batch.indices.begin(), batch.indices.end());
        }
        geometry.Trim();
    }
}

void Batcher::Draw(Painter& painter, const Matrix4& toWorld, bool testsDepth) {
    Finish();
    // Each pool has its own running start, as its indices were joined separately. Batches of 30,
    // 12 and 6 indices in pools 0, 1 and 0 start at 0, 0 and 30.
    std::array<size_t, POOLS> firstIndices{};
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        size_t& firstIndex = firstIndices[batch.Pool()];
        painter.Draw({.mesh = _pools[batch.Pool()],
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
