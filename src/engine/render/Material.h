#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace nox {

/// A ".mat" file: a shader, and values for its uniforms by name. A number, a vector and a colour are all kept
/// as four numbers, and one that was never set reads as zeros. A change shows wherever the material is used.
class Material : public Asset {
    NOX_CLASS(Material, Asset);

public:
    static constexpr const char* MAIN_TEXTURE = "mainTexture";
    static constexpr const char* TEXTURE_SCALE = "textureScale";
    static constexpr const char* TEXTURE_OFFSET = "textureOffset";
    static constexpr const char* TINT = "tint";

    static AssetMaker Decode(AssetFile file);

    /// What is drawn with when no material is set. It is shared, so change a clone of it.
    static const std::shared_ptr<Material>& Default();

    /// Null stands for the default shader.
    explicit Material(std::shared_ptr<Shader> program = nullptr);

    std::shared_ptr<Material> Clone() const;

    bool Has(std::string_view property) const;

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(const std::string& property, float value) { SetVector(property, {value, 0, 0, 0}); }
    Vector4 GetVector(std::string_view property) const;
    void SetVector(const std::string& property, Vector4 value) { _values[property] = value; }
    Color GetColor(std::string_view property) const;
    void SetColor(const std::string& property, Color value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);

    const std::shared_ptr<Shader> shader;

private:
    void ReadProperty(const std::string& property, const JsonValue& json, const AssetSource& assets);

    TextMap<Vector4> _values;
    TextMap<std::shared_ptr<Texture>> _textures;
};

} // namespace nox
