#pragma once

#include "engine/canvas/DrawList.h"
#include "engine/canvas/UiComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace nox {

enum class CanvasMode {
    /// It covers the screen, above all that cameras draw. Its world space is the screen's pixels.
    Overlay,
    /// It covers the view of its camera, at a distance in front of it. Without one it is an overlay.
    Camera,
    /// It stands where its transform is put, for any camera to see.
    World,
};
NOX_DESCRIBED(CanvasMode);

/// Draws the graphics of its object and of those below it, in the order of the tree. A canvas below another
/// takes its mode, camera and scale from the topmost, the *root*.
class Canvas : public UiComponent, public Drawable {
    NOX_CLASS(Canvas, UiComponent);

public:
    /// The nearest enabled one on the object or above it; null when there is none.
    static Canvas* Above(const SceneObject* object);
    /// Whether the object has a canvas that is not drawn in its turn in the tree: it has an order of its own,
    /// or it is disabled, which hides what is below it.
    static bool IsSortedApart(const SceneObject& object);
    /// The object's first, enabled or not; null when it has none.
    static Canvas* On(const SceneObject* object);

    CanvasMode mode = CanvasMode::Overlay;
    Handle<Camera> camera;
    float planeDistance = 100;
    /// The higher is drawn later, and hit first.
    int sortingOrder = 0;

    /// For a canvas below another: gives it its own sorting order, and frees it from the clipping above.
    void SetOverridesSorting(bool overrides);

    /// The `VertexChannels` that reach the shaders, here and below.
    int ExtraChannels() const { return _extraChannels; }
    void SetExtraChannels(int channels);

    const Canvas& Root() const;
    Canvas& Root() { return const_cast<Canvas&>(std::as_const(*this).Root()); }
    /// Whether it is a root or overrides the sorting.
    bool HasOwnOrder() const;
    /// What screen points are seen through; null for an overlay.
    Camera* EventCamera() const;
    /// The screen pixels that one unit of the root covers.
    float PixelsPerUnit() const { return Root()._pixelsPerUnit; }

    std::optional<DrawOrder> OrderIn(const Camera* viewer) const override;
    void Draw(Painter& painter) override;

private:
    friend class CanvasUpdater;
    friend class Graphic;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdjustDrawing(DrawState& state) const override;

    void FitToScreen();
    /// Answers whether it had to be built.
    bool RefreshDrawList(int64_t revision);

    bool _overridesSorting = false;
    int _extraChannels = 0;
    float _pixelsPerUnit = 1;
    DrawList _drawList;
    int64_t _builtRevision = 0;
};

/// Scales the root canvas on its object, so that a screen made for one resolution fits any other.
class CanvasScaler : public Component {
    NOX_CLASS(CanvasScaler, Component);

public:
    Vector2 referenceResolution{540, 960};
    /// At 0 the canvas is as wide as the reference, and at 1 as high.
    float match = 0;

    float ScaleFor(Vector2 screenSize) const;
};

/// Fades the graphics of its object and of those below it, and can switch their input off.
class CanvasGroup : public UiComponent {
    NOX_CLASS(CanvasGroup, UiComponent);

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Whether the controls within may be used.
    bool IsInteractable() const { return _isInteractable; }

    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return _blocksRaycasts; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void AdjustDrawing(DrawState& state) const override { state.alpha *= _alpha; }
    void NotifyControls() { UiTransform::NotifyDescendants(GetSceneObject()); }

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

/// Cuts off, for the eye and for the pointer, what lies outside its rectangle. It clips to upright edges
/// only.
class ClipRect : public UiComponent {
    NOX_CLASS(ClipRect, UiComponent);

public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

private:
    void AdjustDrawing(DrawState& state) const override;
};

} // namespace nox
