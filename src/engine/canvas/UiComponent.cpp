/*
 * Links a component on a rectangle to its canvas, its UiTransform and the shared CanvasUpdater.
 */
#include "engine/canvas/UiComponent.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(UiComponent, "Engine.UiComponent") {
    c.About(
        "The base of the components that work on a rectangle; adding one gives its object a UiTransform.");
    c.ReadOnly("canvas", &UiComponent::GetCanvas)
        .About("The nearest enabled canvas on its object or above it; nil when there is none.");
}

Canvas* UiComponent::GetCanvas() const {
    return Canvas::Above(&GetSceneObject());
}

void UiComponent::InvalidateDrawing() {
    GetUiTransform().InvalidateDrawing();
}

void UiComponent::QueueRebuild() {
    if (IsActiveAndEnabled())
        CanvasUpdater::Instance()._rebuilds.emplace_back(this);
}

// Runs on both enabling and disabling. The rectangle lists its members anew first, because it
// keeps what they answered about layout when it last listed them; then layout and drawing are
// marked as out of date.
void UiComponent::OnListingChanged() {
    GetUiTransform().ListMembers();
    MarkLayoutDirty();
    CanvasUpdater::Instance().InvalidateDrawing();
}

} // namespace nox
