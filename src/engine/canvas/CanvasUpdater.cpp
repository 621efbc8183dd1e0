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

/// Swaps what is queued for the empty list that was worked through last time, so that both keep the memory
/// they have once needed, and a pass over a screen that has been laid out before allocates nothing. The
/// caller empties `taken` when it is done, to hold no handle longer than it must.
template <class T>
std::vector<T>& TakeQueue(std::vector<T>& queue, std::vector<T>& taken) {
    taken.clear();
    taken.swap(queue);
    return taken;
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
    _refreshedRevision = _revision;
}

void CanvasUpdater::RunLayoutPass() {
    const std::vector<Handle<UiComponent>>& rebuilds = TakeQueue(_rebuilds, _takenRebuilds);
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
    _takenRebuilds.clear();
}

void CanvasUpdater::RebuildLayouts() {
    std::vector<Handle<UiTransform>>& roots = TakeQueue(_dirtyLayouts, _takenLayouts);
    std::erase(roots, Handle<UiTransform>());
    // Those of one depth are not within one another, so their order does not matter; a stable sort would
    // allocate.
    std::ranges::sort(roots, {},
                      [](const Handle<UiTransform>& root) { return DepthOf(&root->GetSceneObject()); });
    for (const Handle<UiTransform>& root : roots) {
        root->_isLayoutQueued = false;
        if (root->GetSceneObject().IsActiveInScene())
            Guarded([&] { root->RebuildLayoutNow(); });
    }
    roots.clear();
}

void CanvasUpdater::RebuildMeshes() {
    std::vector<Handle<Graphic>>& graphics = TakeQueue(_dirtyMeshes, _takenMeshes);
    // When nothing else has changed and every new mesh keeps its shape, each takes the old one's place, and
    // no draw list is built again. Otherwise every list is, and the new meshes are not copied twice.
    bool replaces = _revision == _refreshedRevision;
    for (Handle<Graphic>& graphic : graphics) {
        if (graphic)
            graphic->_isMeshQueued = false;
        if (!graphic || !graphic->IsActiveAndEnabled()) {
            graphic = nullptr;
            continue;
        }
        ++_counts.meshes;
        bool isRebuilt = false;
        Guarded([&] {
            graphic->RebuildMesh();
            isRebuilt = true;
        });
        const DrawList* list = replaces && isRebuilt ? graphic->FindDrawList() : nullptr;
        replaces = list && list->CanReplace(*graphic);
    }
    for (const Handle<Graphic>& graphic : graphics) {
        if (!graphic)
            continue;
        if (replaces) {
            graphic->FindDrawList()->Replace(*graphic);
            ++_counts.replacedMeshes;
        } else {
            InvalidateDrawing();
        }
    }
    _takenMeshes.clear();
}

} // namespace nox
