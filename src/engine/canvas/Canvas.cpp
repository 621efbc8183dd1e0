/*
 * Fits root canvases to the screen or to a camera's view, decides which viewer draws a canvas and
 * in what order, and applies fading and clipping to what lies below. In each update CanvasUpdater
 * calls FitToScreen on the enabled canvases, lets layouts and meshes settle, and then calls
 * RefreshDrawList; OrderIn and Draw work from the result. A list is built again only when the
 * updater's revision has moved or the list is volatile, so a setter that changes the looks must
 * call InvalidateDrawing.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"

namespace nox {

NOX_DESCRIBE(CanvasMode, "Engine.CanvasMode") {
    c.About("Where a root canvas stands.");
    c.Enumerator("Overlay", CanvasMode::Overlay)
        .About("It covers the screen, above all that cameras draw; its units are the screen's pixels.");
    c.Enumerator("Camera", CanvasMode::Camera)
        .About("It covers the view of its camera at planeDistance in front of it; without a camera it is an "
               "overlay.");
    c.Enumerator("World", CanvasMode::World)
        .About("It stands where its transform puts it, for any camera to see.");
}

NOX_DESCRIBE(Canvas, "Engine.Canvas") {
    c.About("Draws the graphics of its object and of those below it, in the order of the tree; one below "
            "another takes its mode, camera and scale from the topmost.");
    c.Static("UpdateAll()", [] {
         CanvasUpdater::Instance().Update();
     }).About("Lays out and rebuilds every canvas now instead of before the next drawing.");
    // The mode, camera and plane distance need no setter, because FitToScreen reads them afresh in
    // each update, and OrderIn reads the sorting order whenever it is asked.
    c.Field("mode", &Canvas::mode).About("Where it stands, a CanvasMode; only a root's counts.");
    c.Field("camera", &Canvas::camera).About("The camera of a Camera canvas; nil makes it an overlay.");
    c.Field("planeDistance", &Canvas::planeDistance)
        .About("How far in front of its camera a Camera canvas stands, in world units.");
    c.Field("sortingOrder", &Canvas::sortingOrder)
        .About("Among canvases with an order of their own, the higher is drawn later and hit first.");
    c.Field("overridesSorting", &Canvas::_overridesSorting, &Canvas::SetOverridesSorting)
        .About("For a canvas below another: gives it its own sortingOrder, and frees it from the clipping "
               "above.");
    c.Field("extraChannels", &Canvas::ExtraChannels, &Canvas::SetExtraChannels)
        .About("The extra vertex channels that reach the shaders here and below, as bits.");
    c.ReadOnly("eventCamera", &Canvas::EventCamera)
        .About("The camera that screen points are seen through; nil for an overlay.");
    c.ReadOnly("pixelsPerUnit", &Canvas::PixelsPerUnit)
        .About("The screen pixels that one unit of the root canvas covers.");
}

NOX_DESCRIBE(CanvasScaler, "Engine.CanvasScaler") {
    c.About("Scales the root canvas on its object, so that a screen made for one resolution fits any other.");
    c.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .About("The width and height, in pixels, that the screen was made for.");
    c.Field("match", &CanvasScaler::match)
        .About("At 0 the canvas is as wide as the reference, at 1 as high, and between them a mix.");
}

NOX_DESCRIBE(CanvasGroup, "Engine.CanvasGroup") {
    c.About("Fades the graphics of its object and of those below it, and can switch their input off.");
    c.Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .About("The opacity that multiplies theirs, from 0 to 1.");
    c.WatchedField("interactable", &CanvasGroup::_isInteractable, &CanvasGroup::NotifyControls)
        .About("Whether the controls within may be used.");
    c.WatchedField("blocksRaycasts", &CanvasGroup::_blocksRaycasts, &CanvasGroup::InvalidateDrawing)
        .About("Whether pointers hit the graphics within; false lets them pass through.");
}

NOX_DESCRIBE(ClipRect, "Engine.ClipRect") {
    c.About("Cuts off, for the eye and for the pointer, what lies below it outside its rectangle; it clips "
            "to upright edges only.");
}

Canvas* Canvas::On(const SceneObject* object) {
    // The flag spares the component lookup on objects that never had a canvas. It may be set while
    // no canvas is left, so the result of the lookup can still be null.
    const UiTransform* transform = UiTransform::Of(object);
    return transform && transform->_hasHadCanvas ? object->GetComponent<Canvas>() : nullptr;
}

Canvas* Canvas::Above(const SceneObject* object) {
    // The search starts at the object itself, so a canvas that looks for the one above it must
    // pass its parent. A null object gives null.
    for (; object; object = object->Parent()) {
        if (Canvas* canvas = On(object); canvas && canvas->IsEnabled())
            return canvas;
    }
    return nullptr;
}

bool Canvas::IsSortedApart(const SceneObject& object) {
    const Canvas* canvas = On(&object);
    // A disabled canvas counts as well, although it has no order: what is below it must not slip
    // into the list of a canvas further up.
    return canvas && (canvas->_overridesSorting || !canvas->IsEnabled());
}

void Canvas::SetOverridesSorting(bool overrides) {
    _overridesSorting = overrides;
    InvalidateDrawing();
}

void Canvas::SetExtraChannels(int channels) {
    _extraChannels = channels;
    InvalidateDrawing();
}

const Canvas& Canvas::Root() const {
    // Above skips disabled canvases, so the root is the topmost enabled one, or this canvas when
    // none is enabled above it.
    const Canvas* above = Above(GetSceneObject().Parent());
    return above ? above->Root() : *this;
}

bool Canvas::HasOwnOrder() const {
    for (const SceneObject* above = GetSceneObject().Parent(); above; above = above->Parent()) {
        // Without the override, any canvas above takes the order away, even a disabled one. With
        // it, only a disabled canvas above does, since that hides everything below.
        if (const Canvas* canvas = On(above); canvas && !(canvas->IsEnabled() && _overridesSorting))
            return false;
    }
    return true;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay)
        return nullptr;
    // A World canvas without a camera falls back to the main one. A Camera canvas without one
    // gives null here, which is what makes it behave as an overlay.
    return root.camera || root.mode != CanvasMode::World ? root.camera.Get() : Camera::Main();
}

std::optional<DrawOrder> Canvas::OrderIn(const Camera* viewer) const {
    // A World canvas needs a viewer whose mask includes its layer. The other modes are seen by
    // exactly one viewer, and for an overlay that is the null one.
    const bool isSeen = Root().mode == CanvasMode::World
                            ? viewer && GetSceneObject().IsInLayers(viewer->layerMask)
                            : viewer == EventCamera();
    if (!isSeen || !HasOwnOrder())
        return std::nullopt;
    // The distance is negated, so the farther canvas gets the lower value: 10 and 4 units away
    // give -10 and -4. It is measured to the root, so a canvas with its own order further down
    // shares the root's value.
    return DrawOrder{true, sortingOrder, viewer ? -viewer->DistanceTo(Root().GetTransform().Position()) : 0};
}

void Canvas::Draw(Painter& painter) {
    _drawList.Draw(painter, Root().GetTransform().LocalToWorld(), painter.GetCamera() != nullptr);
}

void Canvas::OnAttach() {
    UiComponent::OnAttach();
    GetUiTransform()._hasHadCanvas = true;
}

void Canvas::OnEnable() {
    UiComponent::OnEnable();
    UiEvents::Instance();
    // The updater keeps plain pointers in the order of enabling; OnDisable has to take this one
    // out again.
    CanvasUpdater::Instance()._canvases.push_back(this);
    SetShown(true);
    // Fitting at once gives the canvas its size and scale without waiting for the next update.
    FitToScreen();
    UiTransform::NotifyDescendants(GetSceneObject());
}

void Canvas::OnDisable() {
    UiComponent::OnDisable();
    std::erase(CanvasUpdater::Instance()._canvases, this);
    SetShown(false);
}

void Canvas::AdjustDrawing(DrawState& state) const {
    // Channels add up on the way down the tree: a canvas can add to those from above but not
    // remove any.
    state.extraChannels |= _extraChannels;
    if (_overridesSorting)
        state.clip.reset();
}

void Canvas::FitToScreen() {
    // A World canvas keeps the transform it was given, and one below another is laid out like any
    // other child.
    if (mode == CanvasMode::World || &Root() != this)
        return;
    const Camera* viewer = EventCamera();
    const Vector2 pixels = viewer ? viewer->TargetSize() : Screen::Instance().Size();
    const auto* scaler = GetSceneObject().GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;

    UiTransform& transform = GetUiTransform();
    transform.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    transform.SetPivot(Vector2(0.5f));
    // The size is in canvas units: a screen of 1080 by 1920 at scale 2 gives 540 by 960.
    transform.SetSizeDelta(pixels / scale);
    transform.SetPosition(viewer ? viewer->ScreenToWorld({pixels / 2.0f, planeDistance})
                                 : Vector3(pixels / 2.0f, 0));
    transform.SetRotation(viewer ? viewer->GetTransform().Rotation() : Quaternion());
    // With a camera, the view's height in world units is divided by its pixels. At a half height
    // of 5, 1920 pixels and scale 2, a unit is 20 / 1920 in size, so 960 units span the full
    // height of 10. An overlay uses the scale alone, as its world space is in pixels.
    transform.SetLocalScale(
        Vector3(viewer ? scale * 2 * viewer->HalfHeightAt(planeDistance) / pixels.y : scale));
    // What lies below is told only when the scale has really changed, not in each update.
    if (std::exchange(_pixelsPerUnit, scale) != scale)
        UiTransform::NotifyDescendants(GetSceneObject());
}

bool Canvas::RefreshDrawList(int64_t revision) {
    // The revision is recorded even when nothing is built. It starts at 0 and the updater's at 1,
    // so the first refresh never counts as up to date. A canvas without an order of its own builds
    // no list.
    if ((std::exchange(_builtRevision, revision) == revision && !_drawList.IsVolatile()) || !HasOwnOrder())
        return false;
    _drawList.Build(*this);
    return true;
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceResolution;
    // The two ratios are mixed as powers. For 1080 by 960 against 540 by 960 they are 2 and 1, so
    // a match of 0 gives 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    const float scale = std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
    // A zero size on either side can yield zero, infinity or no number; the scale is then 1, so
    // FitToScreen never divides by zero.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasGroup::SetAlpha(float alpha) {
    // The clamped values are compared, so setting 1.5 on a group that is at 1 rebuilds nothing.
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha))
        InvalidateDrawing();
}

void CanvasGroup::OnEnable() {
    UiComponent::OnEnable();
    // Control::IsInteractable passes over disabled groups, so enabling or disabling this one can
    // change the answer for the controls below.
    NotifyControls();
}

void CanvasGroup::OnDisable() {
    UiComponent::OnDisable();
    NotifyControls();
}

bool ClipRect::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    return GetUiTransform().ContainsScreenPoint(screenPoint, camera);
}

void ClipRect::AdjustDrawing(DrawState& state) const {
    const Rect own = GetRect().Transformed(state.localToCanvas);
    // Nested clips can only shrink: 0 to 100 and 50 to 150 leave 50 to 100. Both rectangles must
    // be in canvas space, hence the transform above.
    state.clip = state.clip ? state.clip->Intersection(own) : own;
}

} // namespace nox
