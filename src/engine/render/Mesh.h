#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"
#include "engine/render/Geometry.h"

namespace nox {

/// An ".obj" file: all its faces as one mesh, with z turned round to suit our left-handed space.
class Mesh : public Asset {
    NOX_CLASS(Mesh, Asset);

public:
    static AssetMaker Decode(AssetFile file);

    GpuMesh triangles;
};

} // namespace nox
