#include "engine/render/Painter.h"

#include "engine/base/Services.h"
#include "engine/base/Time.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace nox {
namespace {

struct WhiteTexture {
    Texture texture{Picture(1, 1)};
};

void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(blend == Blend::Opaque);
}

void SetSampler(GLint location, GLint unit, Texture* texture, bool isMinified) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    (texture && texture->IsAlive() ? *texture : Service<WhiteTexture>().texture).Bind(isMinified);
    glUniform1i(location, unit);
}

void SetNumbers(const Shader::Uniform& uniform, Vector4 value) {
    switch (uniform.type) {
    case GL_FLOAT:
        return glUniform1f(uniform.location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.location, 1, glm::value_ptr(value));
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.location, 1, glm::value_ptr(value));
    case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.location, 1, glm::value_ptr(value));
    case GL_INT:
    case GL_BOOL:
        return glUniform1i(uniform.location, Truncate(value.x));
    }
}

} // namespace

void Painter::Draw(const DrawCall& call) {
    const size_t indexCount = call.indexCount.value_or(call.mesh.Read().indices.size() - call.firstIndex);
    if (indexCount == 0 || (call.texture && !call.texture->IsAlive()))
        return;
    const Material& material = call.material ? *call.material : *Material::Default();
    Shader* shader = material.shader.get();
    if (!shader->Use()) {
        shader = Material::Default()->shader.get();
        shader->Use();
    }
    SetUniforms(*shader, material, call);
    SetBlend(shader->GetBlend());
    SetEnabled(GL_DEPTH_TEST, call.testsDepth);
    SetClip(call);
    call.mesh.Bind(call.extraChannels);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
    ++_callCount;
}

void Painter::SetUniforms(const Shader& shader, const Material& material, const DrawCall& call) const {
    GLint nextUnit = 0;
    for (const Shader::Uniform& uniform : shader.Uniforms()) {
        const std::string& name = uniform.name;
        if (uniform.type == GL_SAMPLER_2D) {
            const bool isGiven = call.texture && name == Material::MAIN_TEXTURE;
            SetSampler(uniform.location, nextUnit++, isGiven ? call.texture : material.GetTexture(name).get(),
                       call.isMinified);
        } else if (name == "localToClip") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE,
                               glm::value_ptr(_worldToClip * call.localToWorld));
        } else if (name == "localToWorld") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(call.localToWorld));
        } else if (name == "time") {
            glUniform1f(uniform.location, static_cast<float>(Time::Now()));
        } else if (name == Material::TINT) {
            const Color tint = material.GetColor(name) * call.tint;
            glUniform4f(uniform.location, tint.r, tint.g, tint.b, tint.a);
        } else {
            SetNumbers(uniform, material.GetVector(name));
        }
    }
}

void Painter::SetClip(const DrawCall& call) const {
    SetEnabled(GL_SCISSOR_TEST, call.clip.has_value());
    if (!call.clip)
        return;
    const Rect seen = call.clip->Transformed(_worldToClip * call.localToWorld).Intersection({-1, -1, 2, 2});
    const Rect pixels = Rect::Between(glm::round((seen.Min() + 1.0f) / 2.0f * _targetSize),
                                      glm::round((seen.Max() + 1.0f) / 2.0f * _targetSize));
    glScissor(Truncate(pixels.x), Truncate(pixels.y), Truncate(pixels.width), Truncate(pixels.height));
}

} // namespace nox
