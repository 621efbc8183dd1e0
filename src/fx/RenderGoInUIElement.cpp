/*
 * Sets up a small stage for one 3D object: a holder with an orthographic camera, a copy of the
 * template below it, and a texture that the camera draws into. The constructor builds all of it
 * from RenderGoInUIElementData, and the Change methods adjust the copy afterwards. The holder and
 * the copy are kept as handles, which turn empty when the scene takes the objects, while the
 * texture is shared and has to be destroyed separately. Destroy ends both.
 */
#include "fx/RenderGoInUIElement.h"

#include "engine/motion/Animator.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"

namespace nox {
namespace {

constexpr int DEPTH_BITS = 16;

} // namespace

// An element reads these values once, in its constructor. A later change to the data has no effect
// on an element that exists.
NOX_DESCRIBE(RenderGoInUIElementData, "RenderGoInUIElementData") {
    c.About(
        "How an element of RenderGoInUISys frames its object; copied when it crosses into or out of Lua.");
    c.Constructor("()", [] { return RenderGoInUIElementData(); }).About("Makes one with the defaults.");
    c.Field("CameNearClipPlane", &RenderGoInUIElementData::CameNearClipPlane)
        .About("The camera's near plane.");
    c.Field("CamFarClipPlane", &RenderGoInUIElementData::CamFarClipPlane).About("The camera's far plane.");
    c.Field("CamOrthographicSize", &RenderGoInUIElementData::CamOrthographicSize)
        .About("Half the height of the camera's view.");
    c.Field("RTSize", &RenderGoInUIElementData::RTSize)
        .About("The texture's width and height, in whole pixels.");
    c.Field("GOLocalPos", &RenderGoInUIElementData::GOLocalPos)
        .About("Where the copy stands before the camera.");
    c.Field("GOLocalEulerAngles", &RenderGoInUIElementData::GOLocalEulerAngles)
        .About("How the copy is turned, in degrees.");
    c.Field("GOLocalScale", &RenderGoInUIElementData::GOLocalScale).About("The copy's scale.");
}

NOX_DESCRIBE(RenderGoInUIElement, "RenderGoInUIElement") {
    c.About("A copy of a template with a camera of its own, which draws it into a texture.");
    c.ReadOnly("GO", &RenderGoInUIElement::GO)
        .About("The holder: the object named after the element that carries the camera, with the copy as its "
               "child; nil once it is gone.");
    c.ReadOnly("RenderTexture", &RenderGoInUIElement::RenderTexture)
        .About("The texture that the camera draws into.");
    c.Method("ChangeElementGoLocalPos(position)", &RenderGoInUIElement::ChangeElementGoLocalPos)
        .About("Moves the copy; an error once it is gone.");
    c.Method("ChangeElementGoLocalEulerAngles(degrees)",
             &RenderGoInUIElement::ChangeElementGoLocalEulerAngles)
        .About("Turns the copy; an error once it is gone.");
    c.Method("ChangeElementGoLocalScale(scale)", &RenderGoInUIElement::ChangeElementGoLocalScale)
        .About("Scales the copy; an error once it is gone.");
    c.Method("ChangeAnim(controller)", &RenderGoInUIElement::ChangeAnim)
        .About("Gives the controller to the first animator on the copy or its active children, or else to a "
               "new one on the copy.");
    c.Method("Destroy()", &RenderGoInUIElement::Destroy)
        .About("Destroys the copy, its camera and the texture.");
}

RenderGoInUIElement::RenderGoInUIElement(SceneObject& holder, const SceneObject& goTemplate,
                                         const RenderGoInUIElementData& data)
    : _go(holder), _texture(std::make_shared<nox::RenderTexture>(Truncate(data.RTSize.x),
                                                                 Truncate(data.RTSize.y), DEPTH_BITS)) {
    Camera& camera = holder.AddComponent<Camera>();
    // Leaves the texture clear wherever the copy does not cover it.
    camera.background = Color::Clear();
    camera.nearPlane = data.CameNearClipPlane;
    camera.farPlane = data.CamFarClipPlane;
    camera.isOrthographic = true;
    // Half the view's height: the default 0.3 shows 0.6 units, from 0.3 below the camera to 0.3
    // above. The default copy has its origin at -0.45, so that point lies 0.15 under the lower
    // edge and the view shows what rises above it.
    camera.orthographicSize = data.CamOrthographicSize;
    camera.target = _texture;

    _elementGo = SceneObject::Instantiate(goTemplate, &holder);
    // With no copy to place, the setters below would throw. The holder, the camera and the texture
    // stay until Destroy.
    if (!_elementGo)
        return;
    ChangeElementGoLocalPos(data.GOLocalPos);
    ChangeElementGoLocalEulerAngles(data.GOLocalEulerAngles);
    ChangeElementGoLocalScale(data.GOLocalScale);
}

void RenderGoInUIElement::ChangeAnim(std::shared_ptr<AnimatorController> controller) {
    const std::vector<Handle<Animator>> animators = _elementGo->GetComponentsInChildren<Animator>();
    // The search may leave out an animator that sits on the copy itself, so the fallback looks for
    // one there before it adds any.
    Animator& animator = animators.empty() ? _elementGo->GetOrAddComponent<Animator>() : *animators.front();
    animator.SetController(std::move(controller));
}

void RenderGoInUIElement::Destroy() {
    SceneObject::Destroy(GO());
    // Empties the member before destroying the texture, so a second call finds nothing to destroy
    // and RenderTexture() answers null from here on.
    if (const auto texture = std::exchange(_texture, nullptr))
        texture->Destroy();
}

} // namespace nox
