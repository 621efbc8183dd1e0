#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"
#include "engine/render/Geometry.h"

namespace nox {

/// An ".obj" file: all its faces as one mesh, with z turned round to suit our left-handed space. It keeps
/// 32 bytes for each distinct corner and 12 for each triangle; the driver alone holds the form it draws.
class Mesh : public Asset {
    NOX_CLASS(Mesh, Asset);

public:
    /// A file with more is refused.
    static constexpr size_t MOST_TRIANGLES = 1'000'000;

    struct Corner {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;

        bool operator==(const Corner&) const = default;
    };

    static AssetMaker Decode(AssetFile file);

    size_t TriangleCount() const { return indices.size() / 3; }
    size_t NativeBytes() const override {
        return corners.size() * sizeof(Corner) + indices.size() * sizeof(uint32_t);
    }

    std::vector<Corner> corners;
    /// Three for each triangle.
    std::vector<uint32_t> indices;
    /// For the painter, made from the two above.
    GpuMesh triangles;
};

} // namespace nox
