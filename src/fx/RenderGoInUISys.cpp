/*
 * Keeps named elements under one root object far out in the scene and hands them out on request.
 * Instance finds or makes the system and its root, and GetElement looks a name up or builds a
 * holder in the next place of the row. If the root is gone, EnsureRoot drops all the elements
 * before it makes a new one, so the dictionary and the root always start afresh together. Methods
 * that may run foreign callbacks hold a shared pointer to the instance while they work.
 */
#include "fx/RenderGoInUISys.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

// Used on all three axes. With an interval of 50 the third element stands at (1100, 1000, 1000).
constexpr float ROOT_COORDINATE = 1000;

// Owns the instance; the reference that Instance returns does not keep it alive.
struct CurrentSystem {
    std::shared_ptr<RenderGoInUISys> instance;
};

} // namespace

NOX_DESCRIBE(RenderGoInUISys, "RenderGoInUISys") {
    c.About("Shows 3D objects in the UI: its elements stand in a row far from the scene, so that no camera "
            "sees another's object.");
    c.StaticReadOnly("Instance", &RenderGoInUISys::Instance)
        .About("The one RenderGoInUISys; a new one after Destroy, or once a change of scene has taken the "
               "elements.");
    c.Constant("PosXInterval", RenderGoInUISys::PosXInterval).About("The distance between elements along x.");
    c.Method("GetElement(name, goTemplate)", &RenderGoInUISys::GetElement)
        .About("The element of that name, made from the template when the name is new; a new name without a "
               "template is an error.");
    c.Method("Destroy()", &RenderGoInUISys::Destroy).About("Destroys the elements and this instance.");
}

RenderGoInUISys& RenderGoInUISys::Instance() {
    std::shared_ptr<RenderGoInUISys>& instance = Service<CurrentSystem>().instance;
    if (!instance || !instance->IsAlive())
        instance = std::make_shared<RenderGoInUISys>();
    instance->EnsureRoot();
    return *instance;
}

std::shared_ptr<RenderGoInUIElement> RenderGoInUISys::GetElement(const std::string& name,
                                                                 const SceneObject* goTemplate) {
    // Comes before the lookup, so that a name from a lost scene is not answered with a dead
    // element.
    EnsureRoot();
    if (const auto found = _elementDict.find(name); found != _elementDict.end())
        return found->second;
    if (!goTemplate)
        throw ArgumentError("the new element \"{}\" needs a template", name);

    // The copy's callbacks may replace this instance.
    const auto self = shared_from_this();
    SceneObject& holder = SceneObject::Create(name, _rootGo.Get());
    // The number of elements gives the next free place, which works because they are only ever
    // removed all together.
    holder.GetTransform().SetLocalPosition({static_cast<float>(_elementDict.size()) * PosXInterval, 0, 0});
    const auto element =
        std::make_shared<RenderGoInUIElement>(holder, *goTemplate, RenderGoInUIElementData());
    // Stored only once it is complete, so an exception while it is made leaves no entry behind.
    return _elementDict[name] = element;
}

void RenderGoInUISys::Destroy() {
    // The callbacks of what is destroyed may replace this instance.
    const auto self = shared_from_this();
    DestroyElements();
    SceneObject::Destroy(_rootGo.Get());
    Retire();
}

void RenderGoInUISys::EnsureRoot() {
    if (_rootGo)
        return;
    // The objects went with the root, but the elements' textures still have to be destroyed.
    DestroyElements();
    _rootGo = SceneObject::Create("RenderGoInUISys");
    _rootGo->GetTransform().SetPosition(Vector3(ROOT_COORDINATE));
}

void RenderGoInUISys::DestroyElements() {
    // The dictionary is emptied first, so callbacks that reach it during the loop do not disturb
    // the iteration.
    for (const auto& [name, element] : std::exchange(_elementDict, {}))
        element->Destroy();
}

} // namespace nox
