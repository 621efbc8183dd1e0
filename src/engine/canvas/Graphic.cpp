/*
 * Rebuilds meshes lazily: a change queues the graphic with the CanvasUpdater, and RebuildMesh
 * later fills the mesh, runs the effects on the object over it and checks the outcome. Material,
 * tint and raycast changes leave the mesh alone and only invalidate the drawing. A MeshEffect
 * passes its own changes on to the graphic's queue.
 */
#include "engine/canvas/Graphic.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/DrawList.h"
#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {

NOX_DESCRIBE(Graphic, "Engine.Graphic") {
    c.About("The base of all that a canvas draws: one mesh, with one material and one texture.");
    c.Field("color", &Graphic::GetColor, &Graphic::SetColor).About("The colour that multiplies the mesh's.");
    c.Field("material", &Graphic::OwnMaterial, &Graphic::SetMaterial)
        .About("The material that it is drawn with; nil means the default one.");
    c.Field("isRaycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget)
        .About("Whether a pointer within its rectangle hits it.");
}

NOX_DESCRIBE(MeshEffect, "Engine.MeshEffect") {
    c.About("The base of the components that change the mesh of the graphic on their object after every "
            "rebuild, in the order of the components.");
}

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    InvalidateDrawing();
}

void Graphic::SetRaycastTarget(bool isTarget) {
    _isRaycastTarget = isTarget;
    InvalidateDrawing();
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(_tint, tint) != tint)
        InvalidateDrawing();
}

void Graphic::MarkMeshDirty() {
    // The flag allows one entry in the queue however often the graphic is marked. A disabled
    // graphic must not set it, or OnEnable could no longer queue it.
    if (IsActiveAndEnabled() && !std::exchange(_isMeshQueued, true))
        CanvasUpdater::Instance()._dirtyMeshes.emplace_back(this);
}

void Graphic::MarkMeshAndLayoutDirty() {
    MarkMeshDirty();
    MarkLayoutDirty();
}

void Graphic::OnEnable() {
    UiComponent::OnEnable();
    MarkMeshDirty();
}

void Graphic::AddTo(DrawList& list, const DrawState& state) const {
    list.Add(*this, state);
}

void Graphic::RebuildMesh() {
    _geometry.Clear();
    OnPopulateMesh(_geometry);
    for (const auto& component : GetSceneObject().Components()) {
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()))
            Guarded([&] { effect->ModifyMesh(_geometry); });
    }
    // The check follows the effects because they may add or remove vertices; with 4 vertices, 3 is
    // the highest valid index. The mesh is emptied before the throw, so IsInvisible keeps it out
    // of the drawing.
    if (std::ranges::any_of(_geometry.indices,
                            [this](uint32_t index) { return index >= _geometry.vertices.size(); })) {
        _geometry.Clear();
        throw Error("the mesh of {} names a vertex that it lacks", GetSceneObject().Path());
    }
    _geometry.Trim();
    _bounds = BoundsOf(_geometry.vertices);
    // Taken from the final vertices, since an effect can make a clear mesh visible.
    _isClear =
        std::ranges::all_of(_geometry.vertices, [](const Vertex& vertex) { return vertex.color.a == 0; });
}

DrawList* Graphic::FindDrawList() const {
    Canvas* canvas = GetCanvas();
    // A canvas without its own order is drawn by one above it. Each step starts from the parent,
    // so the climb does not meet the same canvas again.
    while (canvas && !canvas->HasOwnOrder())
        canvas = Canvas::Above(canvas->GetSceneObject().Parent());
    return canvas ? &canvas->_drawList : nullptr;
}

void MeshEffect::MarkMeshDirty() {
    if (Graphic* graphic = GetGraphic())
        graphic->MarkMeshDirty();
}

void MeshEffect::OnEnable() {
    UiComponent::OnEnable();
    MarkMeshDirty();
}

void MeshEffect::OnDisable() {
    UiComponent::OnDisable();
    // The mesh still holds the effect's change, and only a rebuild takes it out.
    MarkMeshDirty();
}

} // namespace nox
