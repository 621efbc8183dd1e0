/*
 * Turns draw calls into OpenGL ES calls and remembers in _applied what it has set, so that equal
 * state is not sent twice. Pieces given to Add gather in the batcher until a direct Draw, a piece
 * that needs its own space, or Flush sends them out, which keeps the order in which things were
 * handed over. Whoever uses the painter must end with Flush, or the last pieces stay undrawn. Each
 * draw ends in Paint, where the shader is chosen before the material and the material before the
 * values of the single call.
 */
#include "engine/render/Painter.h"

#include "engine/base/Services.h"
#include "engine/base/Time.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace nox {
namespace {

// Bound by SetTexture in place of a texture that is unset or no longer alive, so that a sampler is
// not left with whatever its unit held before.
struct WhiteTexture {
    Texture texture{Picture(1, 1)};
};

void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

// The pointer leads to all four numbers, and the driver reads as many as the uniform's type has: a
// vec2 takes x and y. A uniform of a type not listed is left as it is.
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

// What was added earlier must reach the target first. During a flush the batcher is not yet
// cleared, so flushing again from here would start the same drawing over without end; such calls
// go straight to Paint.
void Painter::Draw(const DrawCall& call) {
    if (!_isFlushing)
        Flush();
    Paint(call);
}

void Painter::Add(const Batcher::Piece& piece, const Batcher::Style& style) {
    const Material& material = style.material ? *style.material : *Material::Default();
    // Batched pieces are taken into world space, which hides their own space from the shader. With
    // an identity transform the two spaces are the same, so such a piece can still share a batch.
    if (!material.shader->ReadsOwnSpace() || piece.transform == Matrix4()) {
        _world.Add(piece, style);
        return;
    }
    // Its shader must see the piece in its own space: it is drawn alone, with its transform.
    Flush();
    Batcher::Piece local = piece;
    // The transform moves from the piece to the draw call, so that it is applied once, by the
    // shader. The batch had to be emptied before this, or earlier pieces would be moved by it too.
    local.transform = Matrix4();
    _world.Add(local, style);
    FlushAt(piece.transform);
}

void Painter::Flush() {
    FlushAt(Matrix4());
}

void Painter::FlushAt(const Matrix4& localToWorld) {
    if (_world.IsEmpty())
        return;
    // Raised before the batcher draws, so that the calls it makes on this painter are painted at
    // once.
    _isFlushing = true;
    _world.Draw(*this, localToWorld, true);
    _world.Clear();
    _isFlushing = false;
}

void Painter::Paint(const DrawCall& call) {
    // Without a count, all indices from the first one on are drawn: a mesh of 36 with firstIndex 6
    // gives 30.
    const size_t indexCount = call.indexCount.value_or(call.mesh.Read().indices.size() - call.firstIndex);
    // A texture named by the call but no longer alive drops the whole draw, whereas a dead texture
    // of the material is replaced by the white one.
    if (indexCount == 0 || (call.texture && !call.texture->IsAlive()))
        return;
    const Material* material = call.material ? call.material : Material::Default().get();
    Shader* shader = material->shader.get();
    // When the shader does not compile, the whole default material takes over, so its tint and
    // textures apply and not those of the material asked for.
    if (!shader->Compile()) {
        material = Material::Default().get();
        shader = material->shader.get();
        shader->Compile();
    }
    UseShader(*shader);
    SetMaterial(*shader, *material, call.isMinified);
    SetPerDraw(*shader, *material, call);
    // OpenGL writes depth only while the depth test is on, so an opaque draw that takes part in
    // depth needs the test even on a clear buffer. A transparent draw before any opaque one goes
    // without it; after the first opaque draw _isDepthClear is false and the test comes on.
    const bool writesDepth = call.testsDepth && shader->GetBlend() == Blend::Opaque;
    SetBlend(shader->GetBlend());
    SetDepthTest(call.testsDepth && (writesDepth || !_isDepthClear));
    _isDepthClear = _isDepthClear && !writesDepth;
    SetClip(call);
    if (&call.mesh != _applied.mesh || call.extraChannels != _applied.extraChannels ||
        !call.mesh.IsUploaded()) {
        call.mesh.Bind(call.extraChannels);
        _applied.mesh = &call.mesh;
        _applied.extraChannels = call.extraChannels;
    }
    // The last argument is an offset in bytes into the bound index buffer: firstIndex 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
    ++_callCount;
}

void Painter::UseShader(const Shader& shader) {
    if (_applied.shader == &shader)
        return;
    glUseProgram(shader.ProgramName());
    // Uniforms belong to the program: those of this one are unknown.
    _applied.shader = &shader;
    _applied.material = nullptr;
    _applied.localToWorld.reset();
    _applied.tint.reset();
    // The time is sent only when the program changes, so draws in a row with one shader share the
    // same moment. A location below 0 means that the program has no such uniform.
    if (shader.StandardUniforms().time >= 0)
        glUniform1f(shader.StandardUniforms().time, static_cast<float>(Time::Now()));
}

void Painter::SetMaterial(const Shader& shader, const Material& material, bool isMinified) {
    // A texture drawn minified for the first time must be bound again to get its mipmaps.
    if (_applied.material == &material && !isMinified)
        return;
    _applied.material = &material;
    // Kept for SetPerDraw, which multiplies it by the tint of each call.
    _applied.materialTint = material.GetColor(Material::TINT);
    _applied.tint.reset();
    for (const Shader::Uniform& uniform : shader.MaterialUniforms()) {
        if (uniform.unit >= 0)
            SetTexture(uniform.unit, material.GetTexture(uniform.name).get(), isMinified);
        else
            SetNumbers(uniform, material.GetVector(uniform.name));
    }
}

void Painter::SetTexture(int unit, Texture* texture, bool isMinified) {
    Texture& shown = texture && texture->IsAlive() ? *texture : Service<WhiteTexture>().texture;
    const auto index = static_cast<size_t>(unit);
    const bool isKept = index < _applied.textures.size();
    if (isKept && _applied.textures[index] == &shown && !isMinified)
        return;
    // Binding acts on the active unit, so the unit has to be selected before Bind.
    if (std::exchange(_applied.activeUnit, unit) != unit)
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    shown.Bind(isMinified);
    if (isKept)
        _applied.textures[index] = &shown;
}

void Painter::SetPerDraw(const Shader& shader, const Material& material, const DrawCall& call) {
    const Shader::Standard& standard = shader.StandardUniforms();
    if (standard.mainTextureUnit >= 0) {
        // The plain pointer outlives the temporary shared one because the material still holds the
        // texture.
        Texture* texture = call.texture ? call.texture : material.GetTexture(Material::MAIN_TEXTURE).get();
        SetTexture(standard.mainTextureUnit, texture, call.isMinified);
    }
    // Both matrices follow from this transform, as the view stays the same for the painter's life.
    // UseShader forgets the transform, so a new program gets them even when it is unchanged.
    if (_applied.localToWorld != call.localToWorld) {
        _applied.localToWorld = call.localToWorld;
        if (standard.localToClip >= 0)
            glUniformMatrix4fv(standard.localToClip, 1, GL_FALSE,
                               glm::value_ptr(_worldToClip * call.localToWorld));
        if (standard.localToWorld >= 0)
            glUniformMatrix4fv(standard.localToWorld, 1, GL_FALSE, glm::value_ptr(call.localToWorld));
    }
    const Color tint = _applied.materialTint * call.tint;
    if (standard.tint >= 0 && _applied.tint != tint) {
        _applied.tint = tint;
        glUniform4f(standard.tint, tint.r, tint.g, tint.b, tint.a);
    }
}

void Painter::SetBlend(Blend blend) {
    if (std::exchange(_applied.blend, blend) == blend)
        return;
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    // Alpha has factors of its own, so that the target's coverage builds up: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(blend == Blend::Opaque);
}

void Painter::SetDepthTest(bool testsDepth) {
    if (std::exchange(_applied.testsDepth, testsDepth) != testsDepth)
        SetEnabled(GL_DEPTH_TEST, testsDepth);
}

void Painter::SetClip(const DrawCall& call) {
    std::optional<glm::ivec4> scissor;
    if (call.clip) {
        const Rect seen =
            call.clip->Transformed(_worldToClip * call.localToWorld).Intersection({-1, -1, 2, 2});
        // The edges are rounded, not the size, so two clips that share an edge meet at the same
        // pixel. On a target 800 wide, x = 0 in clip space becomes (0 + 1) / 2 * 800 = 400.
        const Rect pixels = Rect::Between(glm::round((seen.Min() + 1.0f) / 2.0f * _targetSize),
                                          glm::round((seen.Max() + 1.0f) / 2.0f * _targetSize));
        scissor = glm::ivec4(Truncate(pixels.x), Truncate(pixels.y), Truncate(pixels.width),
                             Truncate(pixels.height));
    }
    if (_applied.scissor == scissor)
        return;
    // The outer optional is empty while the driver's state is unknown, and the inner one while the
    // scissor is off. Going from one rectangle to another needs only glScissor.
    if (!_applied.scissor || _applied.scissor->has_value() != scissor.has_value())
        SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
    _applied.scissor = scissor;
    if (scissor)
        glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
}

} // namespace nox
