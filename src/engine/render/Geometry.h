#pragma once

#include "engine/render/GpuObject.h"
#include "engine/render/Picture.h"

#include <functional>
#include <span>

namespace nox {

/// What canvases, sprites, lines and particles draw with: 24 bytes.
struct Vertex {
    Vector3 position;
    ByteColor color;
    Vector2 uv0;
};

/// The channels beyond those of `Vertex`, which only some meshes and shaders use. They are kept, uploaded and
/// fed to the shader in a stream of their own.
struct VertexExtras {
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
};

/// The texture coordinates beyond uv0, as bits of a set.
struct VertexChannels {
    static constexpr int UV1 = 1;
    static constexpr int UV2 = 2;
    static constexpr int UV3 = 4;
    static constexpr int ALL = UV1 | UV2 | UV3;
};

/// Gives back the room of a vector that a much longer filling left, keeping some so that one that changes a
/// little each time does not reallocate each time.
template <class T>
void TrimExcess(std::vector<T>& items) {
    if (items.capacity() > 2 * items.size() + 64)
        items.shrink_to_fit();
}

/// Triangles in memory. Both sides of each are drawn.
struct Geometry {
    /// Keeps the memory, for the next filling.
    void Clear();
    /// Gives back the memory that a much larger filling left, so that a long text once shown is not kept.
    void Trim();

    void AddTriangle(uint32_t first, uint32_t second, uint32_t third);
    /// Makes the triangles (0, 1, 2) and (2, 3, 0) of the four vertices that were added last.
    void CloseQuad();
    /// Adds a quad with its vertices in the order of `Rect::Corners`, from the corner of that number on.
    void AddQuad(const Rect& rect, const Rect& uvRect, ByteColor color, size_t firstCorner = 0);

    /// Those of every vertex, made with their defaults the first time.
    std::span<VertexExtras> Extras();
    /// The extras of a vertex, which are the defaults while there are none.
    VertexExtras ExtrasOf(size_t vertex) const {
        return vertex < extras.size() ? extras[vertex] : VertexExtras();
    }

    /// Three vertices for each triangle, with their extras if it has any.
    Geometry TriangleList() const;
    /// Adds the vertices and triangles of another after its own.
    void Append(const Geometry& other);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// None, or one for each vertex.
    std::vector<VertexExtras> extras;
};

/// Geometry with its copy in the graphics driver, which is brought up to date when it is drawn.
class GpuMesh {
public:
    const Geometry& Read() const { return _geometry; }
    Geometry& Edit() {
        _isUploaded = false;
        return _geometry;
    }

    /// For geometry that never changes: `make` fills it each time the driver needs it, and it is not kept
    /// between, so that only the driver holds this form. `Read` is then empty, and draws give their count.
    void MakeWhenUploaded(std::function<void(Geometry&)> make) { _make = std::move(make); }

    /// For the painter. The extra channels that are left out reach the shader as zeros.
    void Bind(int extraChannels);
    /// Whether the driver's copy is up to date, as far as this side knows.
    bool IsUploaded() const { return _isUploaded; }

private:
    void BindExtras(int extraChannels) const;

    Geometry _geometry;
    std::function<void(Geometry&)> _make;
    GpuObject _vertices;
    GpuObject _extras;
    GpuObject _indices;
    bool _isUploaded = false;
    /// Whether the driver's copy has extras.
    bool _hasExtras = false;
};

} // namespace nox
