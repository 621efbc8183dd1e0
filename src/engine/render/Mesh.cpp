#include "engine/render/Mesh.h"

#include "engine/reflect/ClassBuilder.h"

#include <tiny_obj_loader.h>

#include <istream>
#include <streambuf>

namespace nox {
namespace {

/// Reads a text in place, where a string stream would copy it.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

/// Hashes corners by their bytes; the structure has no padding.
size_t HashOf(const Mesh::Corner& corner) {
    static_assert(sizeof(Mesh::Corner) == 8 * sizeof(float));
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(&corner), sizeof(Mesh::Corner)));
}

/// Turns the file's lines into the mesh as they are read. The parser's own lists of faces would cost some
/// hundreds of bytes a triangle, so it is driven by its callbacks, and corners that are alike are kept once.
class MeshReader {
public:
    MeshReader(Mesh& mesh, const std::string& path) : _mesh(mesh), _path(path) {}

    void Read(std::string& text) {
        tinyobj::callback_t callbacks;
        callbacks.vertex_cb = [](void* self, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z,
                                 tinyobj::real_t) {
            static_cast<MeshReader*>(self)->_positions.emplace_back(x, y, -z);
        };
        callbacks.normal_cb = [](void* self, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z) {
            static_cast<MeshReader*>(self)->_normals.emplace_back(x, y, -z);
        };
        callbacks.texcoord_cb = [](void* self, tinyobj::real_t u, tinyobj::real_t v, tinyobj::real_t) {
            static_cast<MeshReader*>(self)->_uvs.emplace_back(u, v);
        };
        callbacks.index_cb = [](void* self, tinyobj::index_t* corners, int count) {
            static_cast<MeshReader*>(self)->AddFace(std::span(corners, static_cast<size_t>(count)));
        };
        TextBuffer buffer(text);
        std::istream stream(&buffer);
        std::string warning;
        std::string error;
        if (!tinyobj::LoadObjWithCallback(stream, callbacks, this, nullptr, &warning, &error))
            throw Error("{}: {}", _path, error);
        if (_mesh.indices.empty())
            throw Error("{}: the file has no faces", _path);
        _mesh.corners.shrink_to_fit();
        _mesh.indices.shrink_to_fit();
    }

private:
    /// An index as the file writes it: from 1, from the end when below 0, and 0 when absent.
    template <class T>
    const T* ElementOf(const std::vector<T>& list, int index) const {
        if (index == 0)
            return nullptr;
        const int64_t position = index > 0 ? int64_t{index} - 1 : std::ssize(list) + index;
        if (position < 0 || position >= std::ssize(list))
            throw Error("{}: a face names a vertex that does not exist", _path);
        return &list[static_cast<size_t>(position)];
    }

    /// A face of more corners is a fan about its first, as faces are convex.
    void AddFace(std::span<const tinyobj::index_t> face) {
        for (size_t i = 2; i < face.size(); ++i)
            AddTriangle({face[0], face[i - 1], face[i]});
    }

    void AddTriangle(const std::array<tinyobj::index_t, 3>& triangle) {
        if (_mesh.TriangleCount() == Mesh::MOST_TRIANGLES)
            throw Error("{}: the mesh has more than {} triangles", _path, Mesh::MOST_TRIANGLES);
        std::array<Mesh::Corner, 3> corners;
        for (size_t i = 0; i < 3; ++i) {
            const Vector3* position = ElementOf(_positions, triangle[i].vertex_index);
            if (!position)
                throw Error("{}: a face names a vertex that does not exist", _path);
            corners[i].position = *position;
        }
        const Vector3 faceNormal = Normalized(
            glm::cross(corners[2].position - corners[0].position, corners[1].position - corners[0].position));
        for (size_t i = 0; i < 3; ++i) {
            const Vector3* normal = ElementOf(_normals, triangle[i].normal_index);
            corners[i].normal = normal ? *normal : faceNormal;
            if (const Vector2* uv = ElementOf(_uvs, triangle[i].texcoord_index))
                corners[i].uv = *uv;
            _mesh.indices.push_back(IndexOf(corners[i]));
        }
    }

    /// The corner's place in the mesh, where it is added unless an equal one is there.
    uint32_t IndexOf(const Mesh::Corner& corner) {
        std::vector<Mesh::Corner>& known = _mesh.corners;
        if (known.size() * 2 >= _slots.size())
            Rehash(std::max<size_t>(64, _slots.size() * 2));
        const size_t mask = _slots.size() - 1;
        for (size_t slot = HashOf(corner) & mask;; slot = (slot + 1) & mask) {
            if (_slots[slot] == EMPTY) {
                _slots[slot] = static_cast<uint32_t>(known.size());
                known.push_back(corner);
                return _slots[slot];
            }
            if (known[_slots[slot]] == corner)
                return _slots[slot];
        }
    }

    void Rehash(size_t size) {
        _slots.assign(size, EMPTY);
        for (uint32_t index = 0; index < _mesh.corners.size(); ++index) {
            size_t slot = HashOf(_mesh.corners[index]) & (size - 1);
            while (_slots[slot] != EMPTY)
                slot = (slot + 1) & (size - 1);
            _slots[slot] = index;
        }
    }

    static constexpr uint32_t EMPTY = UINT32_MAX;

    Mesh& _mesh;
    const std::string& _path;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    /// An open-addressed set of the corners' indices, never more than half full.
    std::vector<uint32_t> _slots;
};

void MakeGeometry(const Mesh& mesh, Geometry& geometry) {
    geometry.vertices.reserve(mesh.corners.size());
    geometry.extras.reserve(mesh.corners.size());
    for (const Mesh::Corner& corner : mesh.corners) {
        geometry.vertices.push_back({.position = corner.position, .uv0 = corner.uv});
        geometry.extras.push_back({.normal = corner.normal});
    }
    geometry.indices = mesh.indices;
}

} // namespace

NOX_DESCRIBE(Mesh, "Engine.Mesh") {
    c.About("An .obj file: all its faces as one mesh.");
    c.ReadOnly("triangleCount", &Mesh::TriangleCount).About("How many triangles it has.");
}

AssetMaker Mesh::Decode(AssetFile file) {
    const auto mesh = std::make_shared<Mesh>();
    MeshReader(*mesh, file.path).Read(file.bytes);
    mesh->triangles.MakeWhenUploaded(
        [owner = mesh.get()](Geometry& geometry) { MakeGeometry(*owner, geometry); });
    return [mesh](const AssetSource&) { return mesh; };
}

} // namespace nox
