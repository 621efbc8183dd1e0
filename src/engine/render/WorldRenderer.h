#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace nox {

/// The base of what cameras see in the world. A subclass overrides `Draw`.
class WorldRenderer : public Component, public Drawable {
    NOX_CLASS(WorldRenderer, Component);

public:
    /// Null means the default one.
    std::shared_ptr<Material> material;
    /// Among blended things the higher is drawn later, whatever their distance.
    int sortingOrder = 0;

    /// The material, after replacing it by a copy that nothing else uses.
    const std::shared_ptr<Material>& OwnMaterial();

    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

private:
    Handle<Material> _ownMaterial;
};

class MeshView : public WorldRenderer {
    NOX_CLASS(MeshView, WorldRenderer);

public:
    std::shared_ptr<Mesh> mesh;

    void Draw(Painter& painter) override;
};

/// A sprite in the object's x-y plane, with its pivot at the origin.
class SpriteView : public WorldRenderer {
    NOX_CLASS(SpriteView, WorldRenderer);

public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();

    void Draw(Painter& painter) override;

private:
    Geometry _quad;
    Handle<Sprite> _quadSprite;
};

} // namespace nox
