/*
 * Reads shader files and turns them into linked GL programs. The constructor only splits the text
 * into directives and stages; `Compile` does the GL work later, putting the shared preludes before
 * each stage, linking, and listing the uniforms that a draw must set. The built-in shaders take
 * the same path from source strings. An error in the file's directives throws, while an error from
 * the driver is logged and leaves the shader marked as broken.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Material.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace nox {
namespace {

// GLSL demands `#version` before anything else, so the string opens with it, without a line break.
// Both stages get this text, and a uniform they share must have the same precision in both; a
// fragment stage has no default precision for floats.
constexpr const char* COMMON_PRELUDE = R"(#version 300 es
precision highp float;
uniform mat4 localToClip;
uniform mat4 localToWorld;
uniform sampler2D mainTexture;
uniform vec2 textureScale;
uniform vec2 textureOffset;
uniform vec4 tint;
uniform float time;
)";

// The locations are those that `GpuMesh` feeds. A vertex has only the x and y of `inUv0`.
constexpr const char* VERTEX_PRELUDE = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inUv0;
layout(location = 5) in vec4 inUv1;
layout(location = 6) in vec4 inUv2;
layout(location = 7) in vec4 inUv3;
out vec3 position, normal;
out vec4 color, uv0, uv1, uv2, uv3;
)";

// These inputs must match the outputs of the vertex prelude in name and type, or the program does
// not link.
constexpr const char* FRAGMENT_PRELUDE = R"(
in vec3 position, normal;
in vec4 color, uv0, uv1, uv2, uv3;
out vec4 result;
)";

// `position` stays in the thing's own space, while `normal` is turned into the world's. A texture
// coordinate of 0.5 with a scale of 2 and an offset of 0.25 becomes 1.25.
constexpr const char* STANDARD_VERTEX_STAGE = R"(
void main() {
    position = inPosition;
    normal = mat3(localToWorld) * inNormal;
    color = inColor * tint;
    uv0 = vec4(inUv0.xy * textureScale + textureOffset, 0.0, 0.0);
    uv1 = inUv1;
    uv2 = inUv2;
    uv3 = inUv3;
    gl_Position = localToClip * vec4(inPosition, 1.0);
})";

// "Default" names no blend, so it keeps the one a shader starts with. "Lit" runs from 0.4 of the
// colour, facing away from the light, to all of it, facing the light; a dot product of 0.5 gives
// 0.7.
constexpr const char* BUILT_IN_SOURCES[] = {
    R"(@name Default
@fragment
void main() { result = color * texture(mainTexture, uv0.xy); })",

    R"(@name Additive
@blend additive
@fragment
void main() { result = color * texture(mainTexture, uv0.xy); })",

    R"(@name Lit
@blend opaque
@fragment
const vec3 TO_LIGHT = normalize(vec3(-0.4, 0.7, -0.6));
void main() {
    float light = 0.4 + 0.6 * max(dot(normalize(normal), TO_LIGHT), 0.0);
    result = vec4((color * texture(mainTexture, uv0.xy)).rgb * light, 1.0);
})",
};

/// What a fragment stage reads of the space of the thing that it draws.
constexpr std::string_view OWN_SPACE_WORDS[] = {"position", "normal", "localToWorld", "localToClip"};

bool IsWordCharacter(char c) {
    // `isalnum` is undefined for negative values, which a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Finds only whole words. In "normalize(normal)" the search for "normal" rejects the match at 0,
// because an "i" follows it, and accepts the one at 10.
bool HasWord(std::string_view text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) &&
            (end == text.size() || !IsWordCharacter(text[end])))
            return true;
    }
    return false;
}

struct BuiltInShaders {
    BuiltInShaders() {
        // This only parses the sources; no GL call is made until a shader is compiled.
        for (const char* source : BUILT_IN_SOURCES)
            all.push_back(std::make_shared<Shader>(source, "a built-in shader"));
    }

    std::vector<std::shared_ptr<Shader>> all;
};

std::string InfoLogOf(GLuint name, decltype(glGetShaderInfoLog)& read) {
    // A longer log is cut to 2047 characters. The zeroed array gives an empty string if the driver
    // writes nothing.
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

NOX_DESCRIBE(Shader, "Engine.Shader") {
    c.About("A .shader file: the program that a material draws with.");
    c.Static("FindBuiltIn(name)", &Shader::FindBuiltIn)
        .About("The built-in shader \"Default\", \"Additive\" or \"Lit\"; nil for any other name.");
}

AssetMaker Shader::Decode(AssetFile file) {
    // The file is parsed right here, so a bad directive throws from `Decode`, and the maker merely
    // hands over the finished shader.
    return [shader = std::make_shared<Shader>(file.bytes, file.path)](const AssetSource&) { return shader; };
}

std::shared_ptr<Shader> Shader::FindBuiltIn(std::string_view name) {
    for (const std::shared_ptr<Shader>& shader : Service<BuiltInShaders>().all) {
        if (shader->name == name)
            return shader;
    }
    return nullptr;
}

Shader::Shader(std::string_view source, std::string path) : _path(std::move(path)) {
    std::string* stage = nullptr;
    int lineNumber = 0;
    // Carriage returns go first, because directives are compared as whole lines.
    for (const std::string& line : Split(ReplaceAll(WithoutByteOrderMark(source), "\r", ""), '\n')) {
        ++lineNumber;
        // Lines outside a stage are dropped. That holds for the text before the first stage and
        // for what follows a `@name` or `@blend` line, since these end the stage.
        if (!line.starts_with('@')) {
            if (stage)
                *stage += line + '\n';
            continue;
        }
        stage = ReadDirective(line);
        if (stage)
            *stage += fmt::format("#line {}\n", lineNumber + 1);
    }
    if (_fragment.empty())
        throw Error("{}: a shader needs a @fragment stage", _path);
    // A vertex stage of the shader's own counts as reading that space, whatever it contains.
    _readsOwnSpace = !_vertex.empty() || std::ranges::any_of(OWN_SPACE_WORDS, [&](std::string_view word) {
        return HasWord(_fragment, word);
    });
}

/// Answers the stage that the line begins, if any.
std::string* Shader::ReadDirective(std::string_view line) {
    constexpr std::string_view NAME = "@name ";
    if (line == "@vertex")
        return &_vertex;
    if (line == "@fragment")
        return &_fragment;
    if (line.starts_with(NAME))
        name = line.substr(NAME.size());
    else if (line == "@blend additive")
        _blend = Blend::Additive;
    else if (line == "@blend opaque")
        _blend = Blend::Opaque;
    else if (line != "@blend alpha")
        throw Error("{}: unknown directive \"{}\"", _path, line);
    return nullptr;
}

bool Shader::Compile() {
    // `Create` is true only when it has made a program, so later calls neither compile nor log the
    // failure again.
    if (_program.Create(GpuObject::Kind::Program)) {
        try {
            Link();
        } catch (const Error& error) {
            Log::Error("{}: the shader does not compile: {}", _path, error.what());
            _isBroken = true;
        }
    }
    return !_isBroken;
}

void Shader::Link() {
    const std::string prelude = COMMON_PRELUDE;
    AttachStage(GL_VERTEX_SHADER,
                prelude + VERTEX_PRELUDE + (_vertex.empty() ? STANDARD_VERTEX_STAGE : _vertex));
    AttachStage(GL_FRAGMENT_SHADER, prelude + FRAGMENT_PRELUDE + _fragment);
    glLinkProgram(_program.Name());
    GLint isLinked = 0;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw Error(InfoLogOf(_program.Name(), glGetProgramInfoLog));
    // Uniform locations exist only once the program is linked.
    ListUniforms();
}

void Shader::AttachStage(unsigned kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    // GL copies the text, so `source` need not outlive this call.
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(_program.Name(), stage);
    // It lasts for as long as the program that it is attached to.
    glDeleteShader(stage);
    GLint isCompiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    // The stage is already attached and flagged for deletion, so its log can still be read and
    // throwing leaks nothing.
    if (!isCompiled)
        throw Error(InfoLogOf(stage, glGetShaderInfoLog));
}

/// Gives each sampler its texture unit once, so that a draw only binds textures.
void Shader::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    // `glUniform1i` acts on the program in use, so this one must be current before the samplers
    // are set.
    glUseProgram(_program.Name());
    _uniforms.clear();
    // The driver lists only uniforms that the program really uses, so those left out keep their
    // defaults here.
    _standard = {};
    int nextUnit = 0;
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        std::array<char, 256> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), i, text.size(), nullptr, &length, &type, text.data());
        Uniform uniform{text.data(), glGetUniformLocation(_program.Name(), text.data()), type};
        if (type == GL_SAMPLER_2D) {
            // Units follow the driver's listing: the first sampler gets 0, the second 1.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        // This views the name inside `uniform`, so the move must come after every comparison.
        const std::string_view uniformName = uniform.name;
        if (uniformName == "localToClip")
            _standard.localToClip = uniform.location;
        else if (uniformName == "localToWorld")
            _standard.localToWorld = uniform.location;
        else if (uniformName == "time")
            _standard.time = uniform.location;
        else if (uniformName == Material::TINT)
            _standard.tint = uniform.location;
        else if (uniformName == Material::MAIN_TEXTURE && type == GL_SAMPLER_2D)
            _standard.mainTextureUnit = uniform.unit;
        else
            _uniforms.push_back(std::move(uniform));
    }
}

} // namespace nox
