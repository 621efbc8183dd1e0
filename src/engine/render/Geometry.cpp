/*
 * Builds triangle lists in memory and copies them to the graphics driver when they are bound.
 * Geometry keeps its extra channels either empty or as long as its vertices, and its methods
 * restore that after adding. GpuMesh::Bind uploads when the geometry was edited or the driver's
 * buffers had to be made anew, and otherwise just binds them. It leaves the attributes and the
 * index buffer set for the draw that follows.
 */
#include "engine/render/Geometry.h"

#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace nox {
namespace {

struct Attribute {
    GLuint location;
    GLint size;
    GLenum type;
    size_t offset;
    /// Its bit, for an extra channel; 0 for one that is always fed.
    int channel = 0;
    /// What the shader reads while no stream feeds it.
    Vector4 standing{};
};

// By location in the shaders.
constexpr Attribute VERTEX_ATTRIBUTES[] = {
    {0, 3, GL_FLOAT, offsetof(Vertex, position)},
    {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, 2, GL_FLOAT, offsetof(Vertex, uv0)},
};

// The standing normal and tangent equal the defaults of VertexExtras, so a mesh without extras
// looks like one with default extras. Channel 0 cannot be masked out.
constexpr Attribute EXTRA_ATTRIBUTES[] = {
    {1, 3, GL_FLOAT, offsetof(VertexExtras, normal), 0, {0, 0, -1, 1}},
    {2, 4, GL_FLOAT, offsetof(VertexExtras, tangent), 0, {1, 0, 0, -1}},
    {5, 4, GL_FLOAT, offsetof(VertexExtras, uv1), VertexChannels::UV1},
    {6, 4, GL_FLOAT, offsetof(VertexExtras, uv2), VertexChannels::UV2},
    {7, 4, GL_FLOAT, offsetof(VertexExtras, uv3), VertexChannels::UV3},
};

// The offset refers to the buffer bound to GL_ARRAY_BUFFER at this moment, so that must be bound
// first. Types other than float are normalized: a colour byte of 255 reaches the shader as 1.
void Feed(const Attribute& attribute, GLsizei stride) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                          stride, reinterpret_cast<const void*>(attribute.offset));
}

void Stand(const Attribute& attribute, Vector4 value) {
    // With its array disabled, the attribute has this one value for all vertices of a draw.
    glDisableVertexAttribArray(attribute.location);
    glVertexAttrib4f(attribute.location, value.x, value.y, value.z, value.w);
}

/// Answers the bytes that it uploaded.
template <class T>
size_t BindBuffer(const GpuObject& buffer, GLenum target, const std::vector<T>* data) {
    glBindBuffer(target, buffer.Name());
    if (!data)
        return 0;
    const size_t bytes = data->size() * sizeof(T);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data->data(), GL_DYNAMIC_DRAW);
    return bytes;
}

} // namespace

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    extras.clear();
}

void Geometry::Trim() {
    TrimExcess(vertices);
    TrimExcess(indices);
    TrimExcess(extras);
}

void Geometry::AddTriangle(uint32_t first, uint32_t second, uint32_t third) {
    indices.insert(indices.end(), {first, second, third});
}

void Geometry::CloseQuad() {
    // Needs at least four vertices. With eight, first is 4 and the triangles are (4, 5, 6) and (6,
    // 7, 4).
    const auto first = static_cast<uint32_t>(vertices.size() - 4);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Geometry::AddQuad(const Rect& rect, const Rect& uvRect, ByteColor color, size_t firstCorner) {
    const auto corners = rect.Corners();
    const auto uvs = uvRect.Corners();
    for (size_t i = 0; i < corners.size(); ++i) {
        // Starting at corner 1 gives the order 1, 2, 3, 0, so the quad is split between corners 1
        // and 3 instead of 0 and 2. Uvs turn along with the corners, so the picture stays as it
        // was.
        const size_t corner = (firstCorner + i) % corners.size();
        vertices.push_back({Vector3(corners[corner], 0), color, uvs[corner]});
    }
    if (!extras.empty())
        extras.resize(vertices.size());
    CloseQuad();
}

std::span<VertexExtras> Geometry::Extras() {
    // Keeps the extras that exist and appends defaults for newer vertices. The span holds until
    // vertices with extras are added again.
    extras.resize(vertices.size());
    return extras;
}

Geometry Geometry::TriangleList() const {
    Geometry list;
    list.vertices.reserve(indices.size());
    for (const uint32_t index : indices) {
        list.indices.push_back(static_cast<uint32_t>(list.vertices.size()));
        // Shared vertices are copied, so a quad of 4 vertices and 6 indices becomes 6 vertices,
        // indexed 0 to 5. An index out of range throws.
        list.vertices.push_back(vertices.at(index));
        if (!extras.empty())
            list.extras.push_back(ExtrasOf(index));
    }
    return list;
}

void Geometry::Append(const Geometry& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    if (!other.extras.empty() || !extras.empty()) {
        // Must come before the vertices are inserted: it fills up this side's extras to the old
        // count, so that the other's land beside their own vertices.
        extras.resize(vertices.size());
        for (size_t i = 0; i < other.vertices.size(); ++i)
            extras.push_back(other.ExtrasOf(i));
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // With 4 vertices here before, the other's index 2 becomes 6. The other must be a different
    // object, as this loop grows the list of indices.
    for (const uint32_t index : other.indices)
        indices.push_back(first + index);
}

void GpuMesh::Bind(int extraChannels) {
    // Create answers true the first time and after the context was lost, when the contents are
    // gone even if _isUploaded still says otherwise. Both calls stand alone so that neither is
    // skipped.
    const bool hasNewVertices = _vertices.Create(GpuObject::Kind::Buffer);
    const bool hasNewIndices = _indices.Create(GpuObject::Kind::Buffer);
    const bool uploads = hasNewVertices || hasNewIndices || !_isUploaded;
    Geometry made;
    if (uploads && _make)
        _make(made);
    const Geometry& geometry = _make ? made : _geometry;
    Renderer& renderer = Renderer::Instance();
    renderer._uploadedByteCount +=
        BindBuffer(_vertices, GL_ARRAY_BUFFER, uploads ? &geometry.vertices : nullptr);
    // Has to run before the extras are bound, while GL_ARRAY_BUFFER is still the vertex buffer.
    for (const Attribute& attribute : VERTEX_ATTRIBUTES)
        Feed(attribute, sizeof(Vertex));
    if (uploads) {
        _hasExtras = !geometry.extras.empty();
        if (_hasExtras)
            _extras.Create(GpuObject::Kind::Buffer);
        else
            _extras.Reset();
    }
    if (_hasExtras)
        renderer._uploadedByteCount +=
            BindBuffer(_extras, GL_ARRAY_BUFFER, uploads ? &geometry.extras : nullptr);
    BindExtras(extraChannels);
    renderer._uploadedByteCount +=
        BindBuffer(_indices, GL_ELEMENT_ARRAY_BUFFER, uploads ? &geometry.indices : nullptr);
    _isUploaded = true;
}

void GpuMesh::BindExtras(int extraChannels) const {
    for (const Attribute& attribute : EXTRA_ATTRIBUTES) {
        // With extraChannels = UV1, uv2 gives 2 & ~1 = 2 and reads zeros, while the normal's 0
        // never matches. Feed relies on Bind having just bound the extras.
        if (attribute.channel & ~extraChannels)
            Stand(attribute, {});
        else if (_hasExtras)
            Feed(attribute, sizeof(VertexExtras));
        else
            Stand(attribute, attribute.standing);
    }
}

} // namespace nox
