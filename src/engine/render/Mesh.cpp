#include "engine/render/Mesh.h"

#include "engine/reflect/ClassBuilder.h"

#include <tiny_obj_loader.h>

namespace nox {
namespace {

template <int SIZE>
glm::vec<SIZE, float> ElementOf(const std::vector<tinyobj::real_t>& numbers, int index,
                                const std::string& path) {
    if (index < 0 || static_cast<size_t>(index) >= numbers.size() / SIZE)
        throw Error("{}: a face names a vertex that does not exist", path);
    glm::vec<SIZE, float> element;
    for (int i = 0; i < SIZE; ++i)
        element[i] = static_cast<float>(numbers[static_cast<size_t>(index * SIZE + i)]);
    return element;
}

std::array<Vertex, 3> ReadTriangle(const tinyobj::attrib_t& lists, std::span<const tinyobj::index_t> corners,
                                   const std::string& path) {
    const Vector3 mirror(1, 1, -1);
    std::array<Vertex, 3> triangle;
    for (size_t i = 0; i < 3; ++i)
        triangle[i].position = ElementOf<3>(lists.vertices, corners[i].vertex_index, path) * mirror;
    const Vector3 faceNormal = Normalized(
        glm::cross(triangle[2].position - triangle[0].position, triangle[1].position - triangle[0].position));
    for (size_t i = 0; i < 3; ++i) {
        const tinyobj::index_t& corner = corners[i];
        triangle[i].normal = corner.normal_index < 0
                                 ? faceNormal
                                 : ElementOf<3>(lists.normals, corner.normal_index, path) * mirror;
        if (corner.texcoord_index >= 0)
            triangle[i].uv0 = Vector4(ElementOf<2>(lists.texcoords, corner.texcoord_index, path), 0, 0);
    }
    return triangle;
}

} // namespace

NOX_DESCRIBE(Mesh, "Engine.Mesh") {
    c.About("An .obj file: all its faces as one mesh.");
    c.ReadOnly("triangleCount", [](const Mesh& self) {
         return self.triangles.Read().indices.size() / 3;
     }).About("How many triangles it has.");
}

AssetMaker Mesh::Decode(AssetFile file) {
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(file.bytes, ""))
        throw Error("{}: {}", file.path, reader.Error());
    const auto mesh = std::make_shared<Mesh>();
    Geometry& geometry = mesh->triangles.Edit();
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (std::span corners(shape.mesh.indices); corners.size() >= 3; corners = corners.subspan(3))
            geometry.AddTriangleList(ReadTriangle(reader.GetAttrib(), corners, file.path));
    }
    if (geometry.indices.empty())
        throw Error("{}: the file has no faces", file.path);
    return [mesh](const AssetSource&) { return mesh; };
}

} // namespace nox
