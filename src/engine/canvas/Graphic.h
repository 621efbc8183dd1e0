#pragma once

#include "engine/canvas/DrawList.h"
#include "engine/canvas/UiComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace nox {

/// The base of all that a canvas draws: one mesh, with one material and one texture. A subclass overrides
/// `OnPopulateMesh` and `MainTexture`, and calls `MarkMeshDirty` when either would now answer otherwise.
class Graphic : public UiComponent {
    NOX_CLASS(Graphic, UiComponent);

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    /// The default one when none is set.
    const std::shared_ptr<Material>& GetMaterial() const {
        return _material ? _material : Material::Default();
    }
    const std::shared_ptr<Material>& OwnMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Whether a pointer within its rectangle hits it.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget);

    /// Multiplies the finished mesh, without rebuilding it. Controls show their state with it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

    void MarkMeshDirty();
    void MarkMeshAndLayoutDirty();

    /// As of the last rebuild, with its effects, in the object's space.
    const Geometry& GetGeometry() const { return _geometry; }
    const Rect& MeshBounds() const { return _bounds; }
    /// Whether drawing the mesh would change nothing.
    bool IsInvisible() const { return _geometry.indices.empty() || (_isClear && !_material); }

    /// Null means the material's main texture, or failing that white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// Whether its origin is moved onto the nearest corner of a screen pixel.
    virtual bool SnapsToPixels() const { return false; }

protected:
    /// Fills the empty mesh. It must run no script.
    virtual void OnPopulateMesh(Geometry& mesh) = 0;

    void OnEnable() override;
    void OnRectChanged() override { MarkMeshDirty(); }

private:
    friend class CanvasUpdater;
    friend class DrawList;

    void AddTo(DrawList& list, const DrawState& state) const override;
    void RebuildMesh();
    /// The draw list of the canvas that draws it; null for none.
    DrawList* FindDrawList() const;

    Color _color = Color::White();
    Color _tint = Color::White();
    std::shared_ptr<Material> _material;
    bool _isRaycastTarget = true;
    Geometry _geometry;
    Rect _bounds;
    bool _isClear = false;
    bool _isMeshQueued = false;
    mutable DrawnPlace _drawn;
};

/// Changes the mesh of the graphic on its object after every rebuild, in the order of the components.
class MeshEffect : public UiComponent {
    NOX_CLASS(MeshEffect, UiComponent);

public:
    Graphic* GetGraphic() const { return GetSceneObject().GetComponent<Graphic>(); }
    /// Has the graphic's mesh rebuilt, if there is one.
    void MarkMeshDirty();

    /// It is called while the effect is disabled too, so most begin by asking `IsActiveAndEnabled`.
    virtual void ModifyMesh(Geometry& mesh) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { MarkMeshDirty(); }
};

} // namespace nox
