#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

#include <optional>
#include <span>

namespace nox {

class Painter;

/// Pieces of geometry in one buffer, drawn in as few calls as their order allows: a piece joins an earlier
/// batch of its style unless it overlaps something that is drawn in between. A canvas's draw list batches
/// through it, and so do the world's graphics in each view. The vertices of the batches whose style asks for
/// extra channels are kept apart, with their extras; the others have none. Main thread only.
class Batcher {
public:
    /// What the pieces of one batch share.
    struct Style {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        int extraChannels = 0;
        /// Multiplies the material's tint.
        Color tint = Color::White();

        bool operator==(const Style&) const = default;
    };

    /// A mesh, and where it goes.
    struct Piece {
        const Geometry& geometry;
        /// Takes its positions into the batcher's space.
        Matrix4 transform;
        /// Multiplies its vertices' colours.
        Color tint = Color::White();
        /// Its bounds in the batcher's space. None means unknown: it may overlap anything, and joins only the
        /// last batch.
        std::optional<Rect> bounds;
        /// Only its triangles that overlap this area become vertices; none keeps them all.
        std::optional<Rect> seen;
    };

    /// Where a piece went, for `Replace`.
    struct Placement {
        /// None for a piece of which only some triangles were kept.
        std::optional<size_t> batch;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        /// Within the batch's.
        size_t firstIndex = 0;
        Rect bounds;
        /// Whether it went past later batches to join an earlier one.
        bool wentPast = false;
    };

    /// Keeps the memory, for the next filling.
    void Clear();
    bool IsEmpty() const { return _batchCount == 0; }

    Placement Add(const Piece& piece, const Style& style);
    /// Puts a piece of the same shape in place of the one placed there, when it has as many vertices, the
    /// same triangles and the same style, and its bounds are within the old ones or no piece went past
    /// another on its account (it went past any, or a later one past its batch): no batch could then have
    /// merged otherwise. `CanReplace` says whether it can.
    bool CanReplace(const Placement& placement, const Piece& piece, const Style& style) const;
    void Replace(const Placement& placement, const Piece& piece);
    /// `toWorld` takes the batcher's space into the world.
    void Draw(Painter& painter, const Matrix4& toWorld, bool testsDepth);

private:
    struct Batch {
        bool Overlaps(const Rect& rect) const;
        /// The pool of its vertices: 1 for those with extras.
        size_t Pool() const { return style.extraChannels != 0 ? 1 : 0; }

        Style style;
        std::vector<uint32_t> indices;
        std::vector<Rect> parts;
        Rect bounds;
        /// Whether its bounds are known.
        bool isBounded = true;
        /// Whether a later piece went past it, to join an earlier batch.
        bool isPassed = false;
    };

    /// Sets `wentPast` when it joins an earlier batch than the last.
    Batch& BatchFor(const Style& style, const std::optional<Rect>& bounds, bool& wentPast);
    void AddSeen(const Piece& piece, Batch& batch, Geometry& pool);
    void Copy(const Piece& piece, size_t pool, size_t firstVertex);
    /// Puts the batches' indices in order, once they are all added.
    void Finish();

    static constexpr size_t POOLS = 2;

    GpuMesh _pools[POOLS];
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
    bool _isFinished = true;
};

} // namespace nox
