#include "engine/canvas/Graphic.h"

#include "engine/base/Log.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/DrawList.h"
#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {

NOX_DESCRIBE(Graphic, "Engine.Graphic") {
    c.Field("color", &Graphic::GetColor, &Graphic::SetColor);
    c.Field("material", &Graphic::OwnMaterial, &Graphic::SetMaterial);
    c.Field("isRaycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget);
}

NOX_DESCRIBE(MeshEffect, "Engine.MeshEffect") {}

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
    if (std::ranges::any_of(_geometry.indices,
                            [this](uint32_t index) { return index >= _geometry.vertices.size(); })) {
        _geometry.Clear();
        throw Error("the mesh of {} names a vertex that it lacks", GetSceneObject().Path());
    }
    _bounds = BoundsOf(_geometry.vertices);
    _isClear =
        std::ranges::all_of(_geometry.vertices, [](const Vertex& vertex) { return vertex.color.a == 0; });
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
    MarkMeshDirty();
}

} // namespace nox
