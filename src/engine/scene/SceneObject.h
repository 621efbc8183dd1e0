#pragma once

#include "engine/reflect/Argument.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nox {

/// A named node of the scene, which owns its components and its children. Main thread only.
///
/// A tree that is outside the scene, a template or one still being built, is dormant: it gets no callbacks.
class SceneObject : public Object {
    NOX_CLASS(SceneObject, Object);

public:
    NOX_IN_ARENA(Hierarchy)

    /// Objects in order, in the arena beside them.
    using List = std::vector<std::unique_ptr<SceneObject>,
                             ArenaAllocator<std::unique_ptr<SceneObject>, ArenaLane::Hierarchy>>;

    /// A new, empty object in the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Copies an object or a template into the scene, under its name followed by "(Clone)". References
    /// within the copied tree lead to the copies. The copy's callbacks may already have destroyed it.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    /// Destroys a scene object with its children, or one component. Nothing happens for null or a dead one.
    static void Destroy(Object* target);

    /// The first object, active or not, whose path ends with `path`; "/" in front anchors it at a root.
    static SceneObject* Find(std::string_view path);

    /// A dormant root. `Scene::Add` or `Adopt` brings it into the scene.
    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    /// A dormant copy under the same name.
    std::unique_ptr<SceneObject> Clone() const;

    std::string name;
    int layer = 0;

    /// Whether the bit of the object's layer is set in the mask.
    bool IsInLayers(int mask) const { return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0; }

    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// False in a template, and in a tree that is still being read or cloned.
    bool IsInScene() const;
    /// The object's own flag.
    bool IsActive() const { return _isActive; }
    /// Whether it is in the scene, and it and all its ancestors are active.
    bool IsActiveInScene() const { return _isActiveInScene; }
    void SetActive(bool isActive);

    /// Lets a root object outlast changes of scene. For any other object, its root does.
    void KeepAcrossScenes();

    Transform& GetTransform() const { return *_transform; }
    /// Whether the transform has a rectangle. Cheaper than asking it: walks of a screen ask of every object.
    bool HasRectangle() const { return _hasRectangle; }

    SceneObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const;
    /// For walks that run no callbacks, since those can change the list.
    const List& Children() const { return _children; }
    /// A descendant, active or not, by its names from here down: "Bar/Fill".
    SceneObject* FindChild(std::string_view path) const;
    /// The same from here, or else from the first descendant for which it leads somewhere.
    SceneObject* FindDescendant(std::string_view path) const;
    bool IsWithin(const SceneObject& ancestor) const;
    size_t SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(size_t index);
    /// Makes a dormant root the last child of this object.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    Component& AddComponent(const Class& type);
    Component* FindComponent(const Class& type) const;
    /// In the order added, the transform first. For walks that run no callbacks.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParents<T>();
    }

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includesInactive = false) const {
        std::vector<Handle<T>> found;
        for (Component* component : FindComponentsInChildren(ClassOf<T>(), includesInactive))
            found.emplace_back(static_cast<T*>(component));
        return found;
    }
    std::vector<Component*> FindComponentsInChildren(const Class& type, bool includesInactive = false) const;

    /// Calls the method of that name on every component that has one for these arguments. False when none
    /// has.
    bool SendMessage(std::string_view method, std::span<const Argument> arguments = {});

    /// Keeps an asset loaded for as long as this object, or a clone of it, exists.
    void Retain(std::shared_ptr<const Object> asset) { _retained.push_back(std::move(asset)); }

private:
    friend class Scene;
    friend class Transform;

    using ClonePairs = std::vector<std::pair<Component*, Component*>>;

    Component& Attach(std::unique_ptr<Component> component);
    Component& ReplaceTransform(std::unique_ptr<Component> replacement);
    void Remove(Component& component);
    /// The components as they are now, for a walk that runs callbacks.
    std::vector<Component*> ComponentSnapshot() const;

    std::unique_ptr<SceneObject> CloneTree(class CloneMap& clones, ClonePairs& pairs) const;

    void RequireChangeable() const;
    void RequireRoomFor(const SceneObject& child) const;
    size_t Height() const;
    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject* parent);

    /// Brings `IsActiveInScene` of the tree up to date, then makes the callbacks that are owed.
    void RefreshActivity();
    void CollectChanged(std::vector<Component*>& changed);
    void DestroyTree();
    void CollectDying(std::vector<SceneObject*>& dying);

    // What walks of the tree read comes first, together, and the flags before the list, whose capacity no
    // walk reads.
    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isSceneRoot = false;
    bool _isKept = false;
    bool _isDying = false;
    bool _hasRectangle = false;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::shared_ptr<const Object>> _retained;
};

/// The root of a ".prefab" file: a dormant tree to instantiate. It is an asset, shared by ownership.
class ObjectTemplate : public SceneObject {
    NOX_CLASS(ObjectTemplate, SceneObject);

public:
    using SceneObject::SceneObject;
};

} // namespace nox
