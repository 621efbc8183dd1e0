/*
 * Builds, copies, searches, rearranges and destroys the tree of scene objects, and describes it to
 * scripts. New and cloned trees are dormant until Scene::Add places them and refreshes their
 * activity. A change of activity first updates the flags of the whole tree, then runs callbacks
 * over a list collected on the way. Destruction marks the tree as dying, deactivates it,
 * dismantles its components, retires everything and hands the root to Scene::Bury, which holds the
 * memory for pointers still in use up the stack.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"

#include <algorithm>

// Raw pointers to objects and components stay good across callbacks here, because nothing is freed before
// the end of the frame. Lists do not: they are copied before callbacks run.

namespace nox {
namespace {

// Walks of the tree recurse, so a script must not be able to make it as deep as it likes.
constexpr size_t MAX_DEPTH = 256;

SceneObject* ObjectOf(const Transform* transform) {
    return transform ? &transform->GetSceneObject() : nullptr;
}

// Matches the first name of the path against the objects of this list, then looks for the rest
// below the match. For "Bar/Fill", a Bar without a Fill does not end the search: a later sibling
// named Bar is tried too.
SceneObject* FindBelow(const SceneObject::List& objects, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (object->name != path.substr(0, slash))
            continue;
        if (SceneObject* found =
                slash == path.npos ? object.get() : object->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Tries the path from every object of this level before it enters a subtree, so a match that
// starts at a root wins over a deeper one under an earlier root. Below that, the subtrees are
// searched one after the other, in order.
SceneObject* FindAtAnyDepth(const SceneObject::List& objects, std::string_view path) {
    SceneObject* found = FindBelow(objects, path);
    for (auto object = objects.begin(); !found && object != objects.end(); ++object)
        found = FindAtAnyDepth((*object)->Children(), path);
    return found;
}

/// Takes `item` out of its list. The newest are the likeliest to go, so the search starts at the end.
template <class T, class Allocator>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>, Allocator>& list, const T& item) {
    // The base of a reverse iterator lies one past the element it refers to, hence the step back.
    // The item must be in the list: there is no valid place to step back to otherwise.
    const auto place =
        std::prev(std::ranges::find(list.rbegin(), list.rend(), &item, &std::unique_ptr<T>::get).base());
    // Moved out before the erase, which would otherwise destroy the item along with its slot.
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

} // namespace

NOX_DESCRIBE(SceneObject, "Engine.SceneObject") {
    c.About(
        "A named node of the scene that owns its components and its children; a destroyed one reads as nil.");
    // Scripts name a parent by its transform, while Create and Instantiate take the object.
    // ObjectOf translates between them and passes null through, which makes a root.
    const auto create = [](std::string name, Transform* parent) -> SceneObject& {
        return SceneObject::Create(std::move(name), ObjectOf(parent));
    };
    const auto instantiate = [](const SceneObject& original, Transform* parent) -> SceneObject& {
        return SceneObject::Instantiate(original, ObjectOf(parent));
    };
    const auto addComponent = [](SceneObject& self, const Class& type) -> Component& {
        return self.AddComponent(type);
    };
    c.Constructor("(name, parent)", create, "SceneObject", nullptr)
        .About("Makes an empty object in the scene, named \"SceneObject\" unless given, under the parent "
               "transform or as a root when it is nil.");
    c.Static("Instantiate(original, parent)", instantiate, nullptr)
        .About(
            "Copies an object or a template into the scene, named after it with \"(Clone)\", under the "
            "parent transform or as a root when nil; references within the copied tree lead to the copies.");
    c.Static("Destroy(target)", &SceneObject::Destroy)
        .About("Destroys an object with its children, or one component; nil or a dead one does nothing. "
               "Handles read nil at once.");
    c.Static("Find(path)", &SceneObject::Find)
        .About("The first object, active or not, whose path ends with path (\"Canvas/Bar\"); a \"/\" in "
               "front anchors it at a root. Nil when there is none.");
    c.Property("name", &SceneObject::name).About("Its name, which paths are made of.");
    c.Property("layer", &SceneObject::layer)
        .About("Its layer, 0 to 31, which cameras and ray casts select by mask.");
    c.ReadOnly("path", &SceneObject::Path).About("The names from its root down to it, joined by \"/\".");
    c.ReadOnly("transform", &SceneObject::GetTransform).About("Where it stands in its parent.");
    c.ReadOnly("active", &SceneObject::IsActive).About("Its own active flag, whatever its parents'.");
    c.ReadOnly("activeInScene", &SceneObject::IsActiveInScene)
        .About("True when it is in the scene and it and all its ancestors are active.");
    c.Method("SetActive(flag)", &SceneObject::SetActive)
        .About("Sets its own active flag; its components are enabled or disabled as that changes "
               "activeInScene.");
    c.Method("KeepAcrossScenes()", &SceneObject::KeepAcrossScenes)
        .About("Keeps its root when another scene is loaded.");
    c.Method("FindChild(path)", &SceneObject::FindChild)
        .About("A descendant, active or not, by its names from here down (\"Bar/Fill\"); nil when there is "
               "none.");
    c.Method("AddComponent(type)", addComponent)
        .About("Adds a new component of the class named by type (\"Button\", or a class table) and answers "
               "it; a Transform subclass replaces the transform.");
    c.Method("GetComponent(type)", &SceneObject::FindComponent)
        .About("The first of its components that is of the class named by type (\"Button\", or a class "
               "table), a subclass included; nil when there is none.");
    c.Method("GetComponentsInChildren(type, includesInactive)", &SceneObject::FindComponentsInChildren, false)
        .About("The components of the class named by type on it and its descendants, depth first; those of "
               "inactive objects only when includesInactive is true.");
}

NOX_DESCRIBE(ObjectTemplate, "Engine.ObjectTemplate") {
    c.About("The root of a .prefab file, as an asset: a dormant tree that SceneObject.Instantiate copies "
            "into the scene.");
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    // The transform takes the front slot, and ReplaceTransform swaps within that slot while Remove
    // refuses it, so the first component is the transform throughout. It is linked by hand,
    // without the OnAttach and Refresh that Attach would call.
    _transform = &static_cast<Transform&>(*_components.emplace_back(std::make_unique<Transform>()));
    _transform->_object = this;
}

SceneObject::~SceneObject() {
    // The children end before the components, whatever the order of the fields.
    _retained.clear();
    _children.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    // The child gets the same class of transform as its parent, so one made under a rectangle has
    // a rectangle too. For a plain Transform this changes nothing, since ReplaceTransform then
    // returns the one in place.
    if (parent)
        object->AddComponent(parent->GetTransform().GetClass());
    return Scene::Instance().Add(std::move(object), parent);
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = original.Clone();
    // Renamed before it is added, so that callbacks which run during Add see the final name. A
    // copy of "Lamp" is "Lamp(Clone)", and a copy of that is "Lamp(Clone)(Clone)".
    copy->name += "(Clone)";
    return Scene::Instance().Add(std::move(copy), parent);
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    CloneMap clones;
    ClonePairs pairs;
    std::unique_ptr<SceneObject> copy = CloneTree(clones, pairs);
    // Fields are copied only when the whole tree has its twins. A field may refer to an object or
    // component that comes later in the walk, and the map could not lead it to a copy that does
    // not exist yet.
    for (const auto& [from, to] : pairs)
        from->GetClass().CopyFields(static_cast<Object*>(from), static_cast<Object*>(to), clones);
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CloneTree(CloneMap& clones, ClonePairs& pairs) const {
    auto copy = std::make_unique<SceneObject>(name);
    copy->layer = layer;
    copy->_isActive = _isActive;
    copy->_retained = _retained;
    clones.Add(*this, *copy);
    for (const auto& component : _components) {
        // The copy already has a plain Transform. The first component here is the original's
        // transform, for which AddComponent returns that one or replaces it with the right
        // subclass; the others are appended, so both lists end up in the same order.
        Component& twin = copy->AddComponent(component->GetClass());
        clones.Add(*component, twin);
        pairs.emplace_back(component.get(), &twin);
    }
    for (const auto& child : _children)
        copy->Adopt(child->CloneTree(clones, pairs));
    return copy;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const List& roots = Scene::Instance().Roots();
    return path.starts_with('/') ? FindBelow(roots, path.substr(1)) : FindAtAnyDepth(roots, path);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool isActive) {
    // The flag is stored even where it has no effect yet. Under an inactive parent or in a dormant
    // tree the refresh finds no change and calls nothing; the flag counts once the tree above
    // becomes active.
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
    if (_parent)
        _parent->KeepAcrossScenes();
    else
        _isKept = true;
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    CollectChanged(changed);
    for (Component* component : changed)
        component->Refresh();
}

// Reads the parent's stored result, so that must be up to date before the walk starts here. An
// unchanged result ends the walk, because the descendants take theirs from it. A dying object
// counts as inactive, whatever its own flag says. Components are listed from the top down, an
// object's own before those of its children.
void SceneObject::CollectChanged(std::vector<Component*>& changed) {
    const bool isActiveInScene =
        _isActive && !_isDying && (_parent ? _parent->_isActiveInScene : _isSceneRoot);
    if (std::exchange(_isActiveInScene, isActiveInScene) == isActiveInScene)
        return;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (const auto& child : _children)
        child->CollectChanged(changed);
}

SceneObject& SceneObject::Child(size_t index) const {
    if (index >= _children.size())
        throw ArgumentError("{} has no child {}", Path(), index);
    return *_children[index];
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    return FindBelow(_children, path);
}

SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    return FindAtAnyDepth(_children, path);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

size_t SceneObject::SiblingIndex() const {
    // Only a child or a root of the scene has a list to be found in. A dormant root has no parent
    // either, and Siblings would answer the scene's roots, which do not hold it.
    if (!IsAlive() || (!_parent && !_isSceneRoot))
        return 0;
    const List& siblings = Siblings();
    return static_cast<size_t>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    RequireChangeable();
    List& siblings = Siblings();
    // Taken out first, so the index is the final position among the others. In A, B, C, moving A
    // to 1 gives B, A, C; an index of 2 or more is cut to 2 and gives B, C, A.
    std::unique_ptr<SceneObject> self = Take(siblings, *this);
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
    _transform->OnPlaced(_parent);
}

// Only links the two. Checks of depth and cycles, the refresh of activity and OnPlaced are left to
// the callers, and a dormant tree gets by without them.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

bool SceneObject::IsInScene() const {
    return _parent ? _parent->IsInScene() : _isSceneRoot;
}

void SceneObject::RequireChangeable() const {
    if (_isDying)
        throw ArgumentError("{} is being destroyed", Path());
    if (!IsInScene())
        throw ArgumentError("{} is not in the scene; instantiate it and change the copy", Path());
}

void SceneObject::RequireRoomFor(const SceneObject& child) const {
    RequireChangeable();
    // An object placed below itself would form a ring that no root leads to, and walks up through
    // the parents would not end.
    if (IsWithin(child))
        throw ArgumentError("{} cannot become a child of itself", child.Path());
    // Adds the levels that the child brings to those from here up to the root. A child that has
    // children of its own but no grandchildren counts 2; under an object directly below a root
    // that makes 4.
    size_t depth = child.Height();
    for (const SceneObject* above = this; above; above = above->_parent)
        ++depth;
    if (depth > MAX_DEPTH)
        throw ArgumentError("objects cannot nest more than {} deep", MAX_DEPTH);
}

size_t SceneObject::Height() const {
    size_t below = 0;
    for (const auto& child : _children)
        below = std::max(below, child->Height());
    return below + 1;
}

SceneObject::List& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Instance()._roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Siblings picks the list by the parent, so the object must leave it before the parent is
    // cleared.
    std::unique_ptr<SceneObject> self = Take(Siblings(), *this);
    _parent = nullptr;
    _isSceneRoot = false;
    return self;
}

void SceneObject::MoveUnder(SceneObject* parent) {
    RequireChangeable();
    if (parent == _parent)
        return;
    // All that can be refused is refused before Detach, so a failed move leaves the object where
    // it was.
    if (parent)
        parent->RequireRoomFor(*this);
    // The mark belongs to roots. Below a parent, that parent's root decides what is kept, and an
    // object that becomes a root again starts out unmarked.
    _isKept = false;
    SceneObject* formerParent = _parent;
    Scene::Instance().Place(Detach(), parent);
    _transform->OnPlaced(formerParent);
}

Component& SceneObject::AddComponent(const Class& type) {
    // A class that is not a component is not even instantiated, and a null from Create ends in the
    // same error. The check also permits the cast to Component below.
    std::unique_ptr<Object> created = type.IsA(ClassOf<Component>()) ? type.Create() : nullptr;
    if (!created)
        throw ArgumentError("{} is not a component that can be added", type.Name());
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (_isDying)
        throw ArgumentError("{} is being destroyed", Path());
    if (component->GetClass().IsA(ClassOf<Transform>()))
        return ReplaceTransform(std::move(component));
    // The reference outlasts a growth of the list, which holds pointers, so OnAttach may add
    // further components. The owner is set before that call, so that the callback can reach its
    // object.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added.OnAttach();
    added.Refresh();
    return added;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    Transform& old = *_transform;
    // Asking for the class already in place, or for a base of it, answers the present transform
    // and drops the new one. Otherwise only a subclass may take over, which has all the fields
    // that are copied below.
    if (old.GetClass().IsA(replacement->GetClass()))
        return old;
    if (!replacement->GetClass().IsA(old.GetClass()))
        throw ArgumentError("{} already has a {}", Path(), old.GetClass().Name());
    replacement->_object = this;
    _transform = static_cast<Transform*>(replacement.get());
    _hasRectangle = _transform->IsRectangle();
    // From here on `replacement` owns the old transform, despite its name, and `old` stays valid
    // until it is buried and beyond, to the end of the frame.
    _components.front().swap(replacement);
    // Goes by the description of the old class, whose fields both have. Nothing is being cloned,
    // so the map is empty.
    old.GetClass().CopyFields(static_cast<Object*>(&old), static_cast<Object*>(_transform), CloneMap());
    old.Dismantle();
    old.RetireInFavourOf(*_transform);
    Scene::Instance().Bury(std::move(replacement));
    static_cast<Component*>(_transform)->OnAttach();
    _transform->Refresh();
    return *_transform;
}

Component* SceneObject::FindComponent(const Class& type) const {
    const auto found =
        std::ranges::find_if(_components, [&](const auto& c) { return c->GetClass().IsA(type); });
    return found == _components.end() ? nullptr : found->get();
}

std::vector<Component*> SceneObject::FindComponentsInChildren(const Class& type,
                                                              bool includesInactive) const {
    std::vector<Component*> found = ComponentSnapshot();
    std::erase_if(found, [&](const Component* component) { return !component->GetClass().IsA(type); });
    // The filter applies to descendants only: the object that was asked counts even when it is
    // inactive. An inactive child leaves out its whole subtree. The own flags are read, so this
    // works in a dormant tree too.
    for (const auto& child : _children) {
        if (includesInactive || child->_isActive)
            std::ranges::copy(child->FindComponentsInChildren(type, includesInactive),
                              std::back_inserter(found));
    }
    return found;
}

std::vector<Component*> SceneObject::ComponentSnapshot() const {
    std::vector<Component*> snapshot;
    for (const auto& component : _components)
        snapshot.push_back(component.get());
    return snapshot;
}

bool SceneObject::SendMessage(std::string_view method, std::span<const Argument> arguments) {
    bool isTaken = false;
    // The called methods may add or remove components. One that is removed before its turn is
    // still in memory and is skipped as dead; one that is added gets no message. The loop goes on
    // after the first taker.
    for (Component* component : ComponentSnapshot())
        isTaken |= component->IsAlive() && CallByName(*component, method, arguments);
    return isTaken;
}

void SceneObject::Destroy(Object* target) {
    if (!target || !target->IsAlive())
        return;
    if (auto* object = dynamic_cast<SceneObject*>(target))
        object->DestroyTree();
    else if (auto* component = dynamic_cast<Component*>(target))
        component->GetSceneObject().Remove(*component);
    else
        throw ArgumentError("a {} is not part of the scene", target->GetClass().Name());
}

void SceneObject::Remove(Component& component) {
    // A dying object takes its components along, so DestroyTree deals with this one; a component
    // already dying needs nothing more.
    if (component._isDying || _isDying)
        return;
    RequireChangeable();
    if (&component == _transform)
        throw ArgumentError("a transform goes only with its object");
    component.Dismantle();
    component.Retire();
    Scene::Instance().Bury(Take(_components, component));
}

void SceneObject::DestroyTree() {
    if (_isDying)
        return;
    RequireChangeable();
    std::vector<SceneObject*> dying;
    CollectDying(dying);
    // With the marks set, the whole tree now counts as inactive, so the components of objects that
    // were active are refreshed while none of this call's has been dismantled.
    RefreshActivity();
    for (const SceneObject* object : dying) {
        for (Component* component : object->ComponentSnapshot())
            component->Dismantle();
    }
    // Retiring waits until every collected object has had its components dismantled, so none of
    // them is retired while another is still being taken apart.
    for (SceneObject* object : dying) {
        for (const auto& component : object->_components)
            component->Retire();
        object->Retire();
    }
    // One entry is enough, since the root owns the rest. If a callback destroyed the parent
    // meanwhile, the buried parent is still in memory and its list can still give up this object.
    Scene::Instance().Bury(Detach());
}

void SceneObject::CollectDying(std::vector<SceneObject*>& dying) {
    // A child that is already dying is the business of a call further up the stack.
    if (std::exchange(_isDying, true))
        return;
    dying.push_back(this);
    for (const auto& child : _children)
        child->CollectDying(dying);
}

} // namespace nox
