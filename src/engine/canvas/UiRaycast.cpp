/*
 * Finds what a pointer hits by walking the canvases from back to front and turning the list round
 * at the end. `SortedCanvases` picks and ranks the canvases, and `CollectHits` goes down each one,
 * parents before children. A filter that refuses the point on an object cuts off everything below
 * it too.
 */
#include "engine/canvas/UiRaycast.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/Graphic.h"

#include <algorithm>

namespace nox {
namespace {

// An object without a rectangle has no members to ask and lets the point through.
bool PassesFilters(const SceneObject& object, Vector2 screenPoint, const Camera* camera, bool heedsClipping) {
    const UiTransform* transform = UiTransform::Of(&object);
    return !transform || std::ranges::all_of(transform->Members(), [&](const UiComponent* member) {
        return (!heedsClipping && dynamic_cast<const ClipRect*>(member)) ||
               member->IsRaycastLocationValid(screenPoint, camera);
    });
}

bool IsHit(const SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic && graphic->IsActiveAndEnabled() && graphic->IsRaycastTarget() &&
           graphic->GetUiTransform().ContainsScreenPoint(screenPoint, camera);
}

/// From back to front.
void CollectHits(SceneObject& object, Vector2 screenPoint, Camera* camera, std::vector<UiHit>& hits) {
    if (!PassesFilters(object, screenPoint, camera, true))
        return;
    if (IsHit(object, screenPoint, camera))
        hits.push_back({object, camera});
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !Canvas::IsSortedApart(*child))
            CollectHits(*child, screenPoint, camera, hits);
    }
}

/// Those that show on the screen, from back to front.
std::vector<const Canvas*> SortedCanvases() {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : CanvasUpdater::Instance().Canvases()) {
        const Camera* camera = canvas->EventCamera();
        if (canvas->OrderIn(camera) && (!camera || (camera->IsActiveAndEnabled() && !camera->target)))
            canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, [](const Canvas* left, const Canvas* right) {
        const auto rankOf = [](const Canvas& canvas) {
            const Camera* camera = canvas.EventCamera();
            // Tuples compare from the left and false is less than true, so the canvases of cameras
            // lie behind overlays: (false, 5, 9) comes before (true, 0, 0). The filter above makes
            // sure that `OrderIn` has a value here.
            return std::tuple(!camera, camera ? camera->order : 0, *canvas.OrderIn(camera));
        };
        return rankOf(*left) < rankOf(*right);
    });
    return canvases;
}

} // namespace

std::vector<UiHit> RaycastUi(Vector2 screenPoint) {
    std::vector<UiHit> hits;
    for (const Canvas* canvas : SortedCanvases()) {
        Camera* camera = canvas->EventCamera();
        const SceneObject* above = canvas->GetSceneObject().Parent();
        // The walk of a canvas starts at its own object, so the filters above it are asked here,
        // clipping aside. A refusal stops the climb early and leaves `above` set, which skips the
        // canvas.
        while (above && PassesFilters(*above, screenPoint, camera, false))
            above = above->Parent();
        if (!above)
            CollectHits(canvas->GetSceneObject(), screenPoint, camera, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

} // namespace nox
