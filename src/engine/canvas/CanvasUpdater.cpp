#include "engine/canvas/CanvasUpdater.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace nox {
namespace {

// One layout can make another dirty. Those that never settle get the rest of their passes in later frames.
constexpr int MAX_PASSES = 8;

int DepthOf(const SceneObject* object) {
    return object ? DepthOf(object->Parent()) + 1 : 0;
}

} // namespace

CanvasUpdater& CanvasUpdater::Instance() {
    return Service<CanvasUpdater>();
}

CanvasUpdater::CanvasUpdater() {
    FrameLoop::Instance().Add(Phase::Layout, [this] { Update(); });
    Renderer::Instance().prepare = [this] { Update(); };
}

void CanvasUpdater::Update() {
    if (std::exchange(_isUpdating, true))
        return;
    const ScopeExit finish([this] { _isUpdating = false; });
    for (Canvas* canvas : _canvases)
        canvas->FitToScreen();
    for (int pass = 0; pass < MAX_PASSES && !(_rebuilds.empty() && _dirtyLayouts.empty()); ++pass)
        RunLayoutPass();
    RebuildMeshes();
    for (Canvas* canvas : _canvases)
        _counts.drawLists += canvas->RefreshDrawList(_revision);
}

void CanvasUpdater::RunLayoutPass() {
    const std::vector<Handle<UiComponent>> rebuilds = std::exchange(_rebuilds, {});
    const auto runPhase = [&](LayoutPhase phase) {
        for (const Handle<UiComponent>& component : rebuilds) {
            if (component && component->IsActiveAndEnabled())
                Guarded([&] { component->Rebuild(phase); });
        }
    };
    runPhase(LayoutPhase::Before);
    for (int pass = 0; pass < MAX_PASSES && !_dirtyLayouts.empty(); ++pass)
        RebuildLayouts();
    runPhase(LayoutPhase::After);
}

void CanvasUpdater::RebuildLayouts() {
    std::vector<Handle<UiTransform>> roots = std::exchange(_dirtyLayouts, {});
    std::erase(roots, Handle<UiTransform>());
    std::ranges::stable_sort(
        roots, {}, [](const Handle<UiTransform>& root) { return DepthOf(&root->GetSceneObject()); });
    for (const Handle<UiTransform>& root : roots) {
        root->_isLayoutQueued = false;
        if (root->GetSceneObject().IsActiveInScene())
            Guarded([&] { root->RebuildLayoutNow(); });
    }
}

void CanvasUpdater::RebuildMeshes() {
    for (const Handle<Graphic>& graphic : std::exchange(_dirtyMeshes, {})) {
        if (!graphic)
            continue;
        graphic->_isMeshQueued = false;
        if (graphic->IsActiveAndEnabled()) {
            ++_counts.meshes;
            InvalidateDrawing();
            Guarded([&] { graphic->RebuildMesh(); });
        }
    }
}

} // namespace nox
