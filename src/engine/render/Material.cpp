/*
 * Keeps what a material sets in two maps by name, one of four-number values and one of textures,
 * and fills them from a JSON file or through the setters. Numbers and colours pass through
 * GetVector and SetVector, so the kind used to write a value need not be the kind used to read it.
 * Loading has two stages: Decode parses the text, and the function it returns finds the shader and
 * textures.
 */
#include "engine/render/Material.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/AssetJson.h"

namespace nox {
namespace {

// Default hands out a reference to this pointer, not a copy, so the holder has to outlive whoever
// keeps that reference.
struct DefaultMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

// A built-in shader's name comes first: the text is taken as a reference to an asset only when no
// built-in one matches it.
std::shared_ptr<Shader> ReadShader(const JsonValue& json, const AssetSource& assets) {
    const std::shared_ptr<Shader> builtIn = Shader::FindBuiltIn(json.AsText());
    return builtIn ? builtIn : ReadAsset<Shader>(json, assets);
}

} // namespace

NOX_DESCRIBE(Material, "Engine.Material") {
    c.About(
        "A .mat file: a shader, and values for its uniforms by name; a change shows wherever it is used. A "
        "number, a vector and a colour are each kept as four numbers, and one never set reads as zeroes.");
    c.Constructor("(shader)", [](std::shared_ptr<Shader> shader) {
         return std::make_shared<Material>(std::move(shader));
     }).About("A material of the shader; nil stands for the default shader.");
    c.ReadOnly("shader", &Material::shader).About("The shader that it draws with; nil for the default one.");
    c.Method("Clone()", &Material::Clone).About("A copy that changes apart from this one.");
    c.Method("Has(property)", &Material::Has).About("Whether the shader has a uniform of that name.");
    c.Method("GetFloat(property)", &Material::GetFloat).About("The first number of the uniform.");
    c.Method("SetFloat(property, value)", &Material::SetFloat).About("Sets the uniform to the number.");
    c.Method("GetVector(property)", &Material::GetVector).About("The uniform as four numbers.");
    c.Method("SetVector(property, value)", &Material::SetVector).About("Sets the uniform to four numbers.");
    c.Method("GetColor(property)", &Material::GetColor).About("The uniform as a colour.");
    c.Method("SetColor(property, value)", &Material::SetColor).About("Sets the uniform to a colour.");
    c.Method("GetTexture(property)", &Material::GetTexture)
        .About("The texture of the sampler of that name; nil when none is set.");
    c.Method("SetTexture(property, texture)", &Material::SetTexture)
        .About("Sets the texture of the sampler of that name; nil removes it.");
}

// The parsing is done in the capture, while Decode runs. What depends on other assets waits until
// the returned function is called with a source for them.
AssetMaker Material::Decode(AssetFile file) {
    return [json = JsonValue::Parse(file.bytes, file.path)](const AssetSource& assets) {
        json.AllowOnly({"shader", "properties"});
        const auto material = std::make_shared<Material>(ReadShader(json["shader"], assets));
        // The properties may be left out. They are applied after the constructor has run, so a
        // tint or texture scale in the file replaces the one set there.
        if (const auto properties = json.Find("properties")) {
            for (const auto& [property, value] : properties->Members())
                material->ReadProperty(property, value, assets);
        }
        return material;
    };
}

const std::shared_ptr<Material>& Material::Default() {
    return Service<DefaultMaterial>().material;
}

// An unset value reads as zeroes, which would make the tint transparent black and shrink the
// texture's scale to nothing, so both get a start value here. The texture's offset needs none, as
// zero is already right for it.
Material::Material(std::shared_ptr<Shader> program)
    : shader(program ? std::move(program) : Shader::FindBuiltIn("Default")) {
    SetColor(TINT, Color::White());
    SetVector(TEXTURE_SCALE, {1, 1, 0, 0});
}

// The kind of the JSON value decides how it is stored: 0.5 becomes (0.5, 0, 0, 0), a text is read
// as a colour, an object names a texture under "asset", and the rest is read as a list of numbers.
void Material::ReadProperty(const std::string& property, const JsonValue& json, const AssetSource& assets) {
    if (json.IsNumber())
        SetFloat(property, static_cast<float>(json.AsNumber()));
    else if (json.IsText())
        SetColor(property, ReadColorText(json));
    else if (json.IsObject())
        SetTexture(property, ReadAsset<Texture>(json["asset"], assets));
    else
        SetVector(property, ReadNumbers(json));
}

// The maps are copied whole, replacing the constructor's start values. The shader and the textures
// themselves stay shared between the two materials.
std::shared_ptr<Material> Material::Clone() const {
    const auto clone = std::make_shared<Material>(shader);
    clone->name = name;
    clone->_values = _values;
    clone->_textures = _textures;
    return clone;
}

// Answers from what is stored in this material, numbers or textures, without asking the shader.
bool Material::Has(std::string_view property) const {
    return _values.contains(property) || _textures.contains(property);
}

Vector4 Material::GetVector(std::string_view property) const {
    const auto found = _values.find(property);
    return found == _values.end() ? Vector4() : found->second;
}

// A name that was never set gives zero for alpha too, so the colour is transparent black and not
// opaque black.
Color Material::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(const std::string& property, Color value) {
    SetVector(property, {value.r, value.g, value.b, value.a});
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto found = _textures.find(property);
    return found == _textures.end() ? nullptr : found->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    _textures[property] = std::move(texture);
}

} // namespace nox
