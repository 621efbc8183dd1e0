#include "engine/scene/Scene.h"

#include "engine/base/ObjectArena.h"
#include "engine/base/Services.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RoutineScheduler.h"

namespace nox {

Scene& Scene::Instance() {
    return Service<Scene>();
}

Scene::Scene() {
    // Made first, so that they outlast the components they know of.
    ComponentScheduler::Instance();
    RoutineScheduler::Instance();
    FrameLoop::Instance().Add(Phase::Free, [this] {
        std::exchange(_dead, {});
        ObjectArena::GiveBack();
    });
}

Scene::~Scene() {
    Clear();
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent)
        parent->RequireRoomFor(*object);
    SceneObject& added = Place(std::move(object), parent);
    added.GetTransform().OnPlaced(nullptr);
    added.RefreshActivity();
    return added;
}

SceneObject& Scene::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent)
        return parent->Adopt(std::move(object));
    object->_isSceneRoot = true;
    return *_roots.emplace_back(std::move(object));
}

void Scene::Replace(std::string name, Objects roots) {
    DestroyRoots(true);
    _name = std::move(name);
    // All are in place, and all count as active, before the first callback looks for the others.
    std::vector<Component*> woken;
    for (auto& root : roots)
        Place(std::move(root), nullptr).CollectChanged(woken);
    for (Component* component : woken)
        component->Refresh();
}

void Scene::Clear() {
    DestroyRoots(false);
    std::exchange(_dead, {});
}

void Scene::DestroyRoots(bool sparesKept) {
    // Newest first, which spares the managers of the first scene until nothing else needs them.
    std::vector<Handle<SceneObject>> doomed;
    for (auto root = _roots.rbegin(); root != _roots.rend(); ++root)
        doomed.emplace_back(**root);
    for (const Handle<SceneObject>& root : doomed) {
        if (root && root->_isSceneRoot && !(sparesKept && root->_isKept))
            root->DestroyTree();
    }
}

std::vector<Handle<Component>> Scene::ActiveComponents() const {
    std::vector<Handle<Component>> components;
    for (const auto& root : _roots) {
        if (root->IsActive())
            std::ranges::move(root->GetComponentsInChildren<Component>(), std::back_inserter(components));
    }
    return components;
}

} // namespace nox
