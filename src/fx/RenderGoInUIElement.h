#pragma once

#include "engine/motion/AnimatorController.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace nox {

/// How an element frames its object.
struct RenderGoInUIElementData {
    float CameNearClipPlane = 0.3f;
    float CamFarClipPlane = 10;
    float CamOrthographicSize = 0.3f;
    /// In whole pixels.
    Vector2 RTSize{256};
    Vector3 GOLocalPos{0, -0.45f, 5};
    Vector3 GOLocalEulerAngles{0, -150, 0};
    Vector3 GOLocalScale{1};
};

NOX_DESCRIBED(RenderGoInUIElementData);

/// A copy of a template, with a camera of its own that draws it into a texture. Main thread only.
class RenderGoInUIElement : public Object {
    NOX_CLASS(RenderGoInUIElement, Object);

public:
    /// Puts the camera on `holder`, and the copy below it.
    RenderGoInUIElement(SceneObject& holder, const SceneObject& goTemplate,
                        const RenderGoInUIElementData& data);

    SceneObject* GO() const { return _go.Get(); }
    const std::shared_ptr<nox::RenderTexture>& RenderTexture() const { return _texture; }

    // These throw once the copy is gone.
    void ChangeElementGoLocalPos(Vector3 position) { CopyTransform().SetLocalPosition(position); }
    void ChangeElementGoLocalEulerAngles(Vector3 degrees) { CopyTransform().SetLocalEulerAngles(degrees); }
    void ChangeElementGoLocalScale(Vector3 scale) { CopyTransform().SetLocalScale(scale); }
    /// For the first animator on the copy or its active children, or else for a new one on the copy.
    void ChangeAnim(std::shared_ptr<AnimatorController> controller);

    /// Destroys the holder and the texture.
    void Destroy();

private:
    Transform& CopyTransform() const { return _elementGo->GetTransform(); }

    Handle<SceneObject> _go;
    Handle<SceneObject> _elementGo;
    std::shared_ptr<nox::RenderTexture> _texture;
};

} // namespace nox
