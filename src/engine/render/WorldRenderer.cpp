/*
 * Decides for each camera whether and where a component is drawn, and hands its geometry to a
 * `Painter`. `OrderIn` gives the place among other drawn things, while the `Draw` overrides supply
 * a mesh or a sprite's quad together with the object's matrix. Both views pass on the base's
 * `material` as it is, null included.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace nox {

NOX_DESCRIBE(WorldRenderer, "Engine.WorldRenderer") {
    c.About("The base of what cameras see in the world.");
    c.Field("material", &WorldRenderer::material)
        .About("The material that it draws with; nil means the default one.");
    c.Field("sortingOrder", &WorldRenderer::sortingOrder)
        .About("Among blended things the higher is drawn later, whatever their distance.");
    c.Method("OwnMaterial()", &WorldRenderer::OwnMaterial)
        .About("Its material, after replacing it by a copy that nothing else uses, so that a change shows "
               "only here.");
}

NOX_DESCRIBE(MeshView, "Engine.MeshView") {
    c.About("Draws a mesh at its object.");
    c.Field("mesh", &MeshView::mesh).About("The mesh that it draws; nil draws nothing.");
}

NOX_DESCRIBE(SpriteView, "Engine.SpriteView") {
    c.About("Draws a sprite in its object's x-y plane, with its pivot at the origin.");
    c.Field("sprite", &SpriteView::sprite).About("The sprite that it draws; nil draws nothing.");
    c.Field("color", &SpriteView::color).About("The colour that multiplies the sprite's.");
}

const std::shared_ptr<Material>& WorldRenderer::OwnMaterial() {
    // `_ownMaterial` remembers which copy was made here, so repeated calls answer the same one.
    // Assigning another material, or null, breaks the match, and the next call clones again.
    if (!material || _ownMaterial != material.get()) {
        material = (material ? material : Material::Default())->Clone();
        _ownMaterial = material.get();
    }
    return material;
}

std::optional<DrawOrder> WorldRenderer::OrderIn(const Camera* camera) const {
    if (!camera || !GetSceneObject().IsInLayers(camera->layerMask))
        return std::nullopt;
    // A null material counts as not opaque here. The distance is negated, so of two objects 10 and
    // 3 away, with -10 and -3, the farther has the smaller value.
    return DrawOrder{!material || material->shader->GetBlend() != Blend::Opaque, sortingOrder,
                     -camera->DistanceTo(GetTransform().Position())};
}

void MeshView::Draw(Painter& painter) {
    if (mesh)
        painter.Draw({.mesh = mesh->triangles,
                      .localToWorld = GetTransform().LocalToWorld(),
                      .material = material.get(),
                      .indexCount = mesh->indices.size(),
                      .isMinified = true});
}

void SpriteView::Draw(Painter& painter) {
    if (!sprite)
        return;
    // The quad is kept between draws and rebuilt when the sprite is another one. Texture, tint and
    // matrix are passed anew on each draw, so changing them needs no rebuild.
    if (_quadSprite != sprite.get()) {
        _quadSprite = sprite.get();
        const Vector2 size = sprite->rect.Size() / sprite->pixelsPerUnit;
        _quad.Clear();
        // A rect of 100 by 50 at 100 `pixelsPerUnit` has a size of 1 by 0.5. With a pivot of (0.5,
        // 0) the quad then runs from (-0.5, 0) to (0.5, 0.5).
        _quad.AddQuad(Rect::Between(-sprite->pivot * size, (1.0f - sprite->pivot) * size), sprite->UvRect(),
                      {});
    }
    painter.Add({.geometry = _quad, .transform = GetTransform().LocalToWorld()},
                {.material = material, .texture = sprite->texture, .tint = color});
}

} // namespace nox
