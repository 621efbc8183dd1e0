#include "fx/RenderGoInUIElement.h"

#include "engine/motion/Animator.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"

namespace nox {
namespace {

constexpr int DEPTH_BITS = 16;

} // namespace

NOX_DESCRIBE(RenderGoInUIElementData, "RenderGoInUIElementData") {
    c.Constructor("()", [] { return RenderGoInUIElementData(); });
    c.Field("CameNearClipPlane", &RenderGoInUIElementData::CameNearClipPlane);
    c.Field("CamFarClipPlane", &RenderGoInUIElementData::CamFarClipPlane);
    c.Field("CamOrthographicSize", &RenderGoInUIElementData::CamOrthographicSize);
    c.Field("RTSize", &RenderGoInUIElementData::RTSize);
    c.Field("GOLocalPos", &RenderGoInUIElementData::GOLocalPos);
    c.Field("GOLocalEulerAngles", &RenderGoInUIElementData::GOLocalEulerAngles);
    c.Field("GOLocalScale", &RenderGoInUIElementData::GOLocalScale);
}

NOX_DESCRIBE(RenderGoInUIElement, "RenderGoInUIElement") {
    c.ReadOnly("GO", &RenderGoInUIElement::GO);
    c.ReadOnly("RenderTexture", &RenderGoInUIElement::RenderTexture);
    c.Method("ChangeElementGoLocalPos(position)", &RenderGoInUIElement::ChangeElementGoLocalPos);
    c.Method("ChangeElementGoLocalEulerAngles(degrees)",
             &RenderGoInUIElement::ChangeElementGoLocalEulerAngles);
    c.Method("ChangeElementGoLocalScale(scale)", &RenderGoInUIElement::ChangeElementGoLocalScale);
    c.Method("ChangeAnim(controller)", &RenderGoInUIElement::ChangeAnim);
    c.Method("Destroy()", &RenderGoInUIElement::Destroy);
}

RenderGoInUIElement::RenderGoInUIElement(SceneObject& holder, const SceneObject& goTemplate,
                                         const RenderGoInUIElementData& data)
    : _go(holder), _texture(std::make_shared<nox::RenderTexture>(Truncate(data.RTSize.x),
                                                                 Truncate(data.RTSize.y), DEPTH_BITS)) {
    Camera& camera = holder.AddComponent<Camera>();
    camera.background = Color::Clear();
    camera.nearPlane = data.CameNearClipPlane;
    camera.farPlane = data.CamFarClipPlane;
    camera.isOrthographic = true;
    camera.orthographicSize = data.CamOrthographicSize;
    camera.target = _texture;

    _elementGo = SceneObject::Instantiate(goTemplate, &holder);
    if (!_elementGo)
        return;
    ChangeElementGoLocalPos(data.GOLocalPos);
    ChangeElementGoLocalEulerAngles(data.GOLocalEulerAngles);
    ChangeElementGoLocalScale(data.GOLocalScale);
}

void RenderGoInUIElement::ChangeAnim(std::shared_ptr<AnimatorController> controller) {
    const std::vector<Handle<Animator>> animators = _elementGo->GetComponentsInChildren<Animator>();
    Animator& animator = animators.empty() ? _elementGo->GetOrAddComponent<Animator>() : *animators.front();
    animator.SetController(std::move(controller));
}

void RenderGoInUIElement::Destroy() {
    SceneObject::Destroy(GO());
    if (const auto texture = std::exchange(_texture, nullptr))
        texture->Destroy();
}

} // namespace nox
