#include "engine/render/Geometry.h"

#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace nox {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    size_t offset;
    /// Its bit, for an extra channel.
    int channel = 0;
};

// By location in the shaders.
constexpr Attribute ATTRIBUTES[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_FLOAT, offsetof(Vertex, tangent)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_FLOAT, offsetof(Vertex, uv0)},
    {4, GL_FLOAT, offsetof(Vertex, uv1), VertexChannels::UV1},
    {4, GL_FLOAT, offsetof(Vertex, uv2), VertexChannels::UV2},
    {4, GL_FLOAT, offsetof(Vertex, uv3), VertexChannels::UV3},
};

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
}

void Geometry::Trim() {
    TrimExcess(vertices);
    TrimExcess(indices);
}

void Geometry::AddTriangle(uint32_t first, uint32_t second, uint32_t third) {
    indices.insert(indices.end(), {first, second, third});
}

void Geometry::CloseQuad() {
    const auto first = static_cast<uint32_t>(vertices.size() - 4);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Geometry::AddQuad(const Rect& rect, const Rect& uvRect, ByteColor color) {
    const auto corners = rect.Corners();
    const auto uvs = uvRect.Corners();
    for (size_t i = 0; i < corners.size(); ++i)
        vertices.push_back({Vector3(corners[i], 0), color, Vector4(uvs[i], 0, 0)});
    CloseQuad();
}

void Geometry::AddQuad(const Quad& quad) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vertex& vertex : quad.Vertices())
        vertices.push_back(vertex);
    for (const uint32_t index : Quad::TRIANGLES)
        indices.push_back(first + index);
}

std::array<Vertex, 4> Quad::Vertices() const {
    const auto corners = rect.Corners();
    const auto uvs = uvRect.Corners();
    std::array<Vertex, 4> vertices;
    // The corners begin at the bottom left.
    for (size_t i = 0; i < corners.size(); ++i)
        vertices[(i + 3) % 4] = {Vector3(corners[i], 0), color, Vector4(uvs[i], 0, 0)};
    return vertices;
}

std::vector<Vertex> Geometry::TriangleList() const {
    std::vector<Vertex> list;
    list.reserve(indices.size());
    for (const uint32_t index : indices)
        list.push_back(vertices.at(index));
    return list;
}

void Geometry::AddTriangleList(std::span<const Vertex> list) {
    for (const Vertex& vertex : list.first(list.size() / 3 * 3)) {
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

void GpuMesh::Bind(int extraChannels) {
    const bool hasNewVertices = _vertices.Create(GpuObject::Kind::Buffer);
    const bool hasNewIndices = _indices.Create(GpuObject::Kind::Buffer);
    const bool uploads = hasNewVertices || hasNewIndices || !_isUploaded;
    Geometry made;
    if (uploads && _make)
        _make(made);
    const Geometry& geometry = _make ? made : _geometry;
    Renderer::Instance()._uploadedByteCount +=
        BindBuffer(_vertices, GL_ARRAY_BUFFER, uploads ? &geometry.vertices : nullptr) +
        BindBuffer(_indices, GL_ELEMENT_ARRAY_BUFFER, uploads ? &geometry.indices : nullptr);
    _isUploaded = true;
    for (GLuint location = 0; location < std::size(ATTRIBUTES); ++location) {
        const Attribute& attribute = ATTRIBUTES[location];
        if (attribute.channel & ~extraChannels) {
            glDisableVertexAttribArray(location);
            glVertexAttrib4f(location, 0, 0, 0, 0);
            continue;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

} // namespace nox
