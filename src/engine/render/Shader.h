#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"
#include "engine/render/GpuObject.h"

#include <vector>

namespace nox {

enum class Blend { Alpha, Additive, Opaque };

/// A ".shader" file, whose form docs/drawing.md gives. It is compiled when it is first drawn with.
class Shader : public Asset {
    NOX_CLASS(Shader, Asset);

public:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        /// The texture unit of a sampler.
        int unit = -1;
    };

    /// The locations of the uniforms that the painter sets itself; -1 for those that the program does not
    /// use.
    struct Standard {
        int localToClip = -1;
        int localToWorld = -1;
        int time = -1;
        int tint = -1;
        /// The unit of `mainTexture`.
        int mainTextureUnit = -1;
    };

    static AssetMaker Decode(AssetFile file);

    /// "Default", "Additive" or "Lit"; null for any other name.
    static std::shared_ptr<Shader> FindBuiltIn(std::string_view name);

    Shader(std::string_view source, std::string path);

    Blend GetBlend() const { return _blend; }
    /// Whether it reads where a vertex lies in its own space, or its normal: it then draws what it is given
    /// apart, since a batch of the world moves its vertices into world space.
    bool ReadsOwnSpace() const { return _readsOwnSpace; }

    /// For the painter: makes the program the first time. False when it does not compile, which is logged
    /// once.
    bool Compile();
    unsigned ProgramName() const { return _program.Name(); }
    const Standard& StandardUniforms() const { return _standard; }
    /// Those that take their values from a material: all but the standard ones, samplers included.
    const std::vector<Uniform>& MaterialUniforms() const { return _uniforms; }

private:
    std::string* ReadDirective(std::string_view line);
    void Link();
    void AttachStage(unsigned kind, const std::string& source);
    void ListUniforms();

    std::string _path;
    std::string _vertex;
    std::string _fragment;
    Blend _blend = Blend::Alpha;
    bool _readsOwnSpace = false;
    GpuObject _program;
    bool _isBroken = false;
    Standard _standard;
    std::vector<Uniform> _uniforms;
};

} // namespace nox
