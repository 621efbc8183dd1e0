/*
 * Turns parsed JSON into trees of scene objects. ReadScene and ReadTemplate create the roots, pass
 * each to Build, and call SetFields once when all are built. Build makes the objects and
 * components and queues the components with their JSON in _unread; SetFields then walks that queue
 * and hands ReadMember the reader itself, whose Resolve and ResolveListener turn references into
 * objects. An error leaves either function as an exception, so a half-read tree is never returned.
 */
#include "engine/scene/SceneReader.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Fields.h"

namespace nox {
namespace {

/// Works in two passes, so that a field can name anything in the file: first every object and component
/// is made, then the fields are set.
class SceneReader : private References {
public:
    explicit SceneReader(const AssetSource& assets) : _assets(assets) {}

    // Call this for every root before SetFields, because references are looked up from the roots
    // recorded here. The reader keeps a plain pointer, so the root must not move or die meanwhile.
    void Build(SceneObject& root, const JsonValue& json) {
        _roots.push_back(&root);
        BuildTree(root, json);
    }

    void SetFields() {
        for (const auto& [component, json] : _unread) {
            // ResolveAsset hands the assets that these fields name to this object to keep.
            _reading = &component->GetSceneObject();
            for (const auto& [name, value] : json.Members()) {
                // "type" has already chosen the class in BuildTree and is not a field.
                if (name != "type")
                    component->GetClass().ReadMember(static_cast<Object*>(component.Get()), name, value,
                                                     *this);
            }
        }
    }

private:
    static const Class& FindClass(const JsonValue& name) {
        const Class* type = ClassRegistry::Instance().Find(name.AsText());
        if (!type)
            name.Fail(fmt::format("unknown type \"{}\"", name.AsText()));
        return *type;
    }

    // A refused component is reported at its "type" value, so that the error names a place in the
    // file.
    static Component& AddComponent(SceneObject& object, const JsonValue& type) {
        try {
            return object.AddComponent(FindClass(type));
        } catch (const ArgumentError& refusal) {
            type.Fail(refusal.what());
        }
    }

    void BuildTree(SceneObject& object, const JsonValue& json) {
        // "name" is allowed but not read here: the object was constructed with it.
        json.AllowOnly({"name", "active", "layer", "transform", "components", "children"});
        if (const auto active = json.Find("active"))
            object.SetActive(active->AsBool());
        if (const auto layer = json.Find("layer"))
            ReadSimpleField(*layer, object.layer);
        if (const auto transform = json.Find("transform")) {
            if (const auto type = transform->Find("type"))
                AddComponent(object, *type);
            // Queued ahead of the components, so an object's transform has its fields before they
            // get theirs.
            _unread.emplace_back(object.GetTransform(), *transform);
        }
        for (const JsonValue& component : json.ElementsOf("components"))
            _unread.emplace_back(AddComponent(object, component["type"]), component);
        for (const JsonValue& childJson : json.ElementsOf("children")) {
            SceneObject& child = object.Adopt(std::make_unique<SceneObject>(childJson["name"].AsText()));
            // A child starts with its parent's class of transform, so under a rectangle it is a
            // rectangle too, unless its own "transform" names a type. Children come after the
            // components, since one of those may have replaced the parent's transform.
            child.AddComponent(object.GetTransform().GetClass());
            BuildTree(child, childJson);
        }
    }

    // The part before the first slash names a root and the rest is a path below it: "Hud/Bar/Fill"
    // finds the root "Hud", then asks it for "Bar/Fill". Without a slash the whole text is the
    // root's name.
    SceneObject& FindObject(const JsonValue& json) const {
        const std::string_view path = json.AsText();
        const size_t slash = path.find('/');
        for (SceneObject* root : _roots) {
            if (root->name != path.substr(0, slash))
                continue;
            // Roots may share a name, so one that lacks the rest of the path does not end the
            // search.
            if (SceneObject* found = slash == path.npos ? root : root->FindChild(path.substr(slash + 1)))
                return *found;
        }
        json.Fail(fmt::format("there is no object \"{}\" in this file", path));
    }

    /// The object itself when that is what is wanted, and otherwise its component of that class.
    static Object& Pick(SceneObject& object, const Class& wanted, const JsonValue& place) {
        Object* picked = &object;
        if (!object.GetClass().IsA(wanted))
            picked = object.FindComponent(wanted);
        if (!picked)
            place.Fail(fmt::format("{} has no {}", object.Path(), wanted.Name()));
        return *picked;
    }

    Object& ResolveAsset(const JsonValue& key, const Class& wanted) {
        // A component cannot be an asset by itself: the key then names a template, and the
        // component is picked from its root object.
        const bool wantsComponent = wanted.IsA(ClassOf<Component>());
        const std::string& name = key.AsText();
        std::shared_ptr<Object> asset;
        try {
            asset = _assets(name, wantsComponent ? ClassOf<ObjectTemplate>() : wanted);
        } catch (const Error& error) {
            key.Fail(error.what());
        }
        // The result is a bare reference, so the object being read must share ownership before the
        // local pointer goes.
        _reading->Retain(asset);
        return wantsComponent ? Pick(static_cast<SceneObject&>(*asset), wanted, key) : *asset;
    }

    Object& Resolve(const JsonValue& reference, const Class& wanted) override {
        if (const auto key = reference.Find("asset")) {
            reference.AllowOnly({"asset"});
            return ResolveAsset(*key, wanted);
        }
        reference.AllowOnly({"object", "component"});
        // "component" says which class to pick; without it, the class that the field wants
        // decides.
        const auto type = reference.Find("component");
        return Pick(FindObject(reference["object"]), type ? FindClass(*type) : wanted, reference);
    }

    Object& ResolveListener(const JsonValue& listener) override {
        SceneObject& object = FindObject(listener["object"]);
        std::vector<Object*> candidates;
        if (const auto type = listener.Find("component")) {
            candidates.push_back(&Pick(object, FindClass(*type), listener));
        } else {
            for (const auto& component : object.Components())
                candidates.push_back(component.get());
            // The object comes last, so a component's method wins over one of the same name on the
            // object.
            candidates.push_back(&object);
        }
        const JsonValue method = listener["method"];
        for (Object* candidate : candidates) {
            if (candidate->GetClass().FindMethod(method.AsText()))
                return *candidate;
        }
        method.Fail(fmt::format("nothing on {} has a method \"{}\"", object.Path(), method.AsText()));
    }

    const AssetSource& _assets;
    std::vector<SceneObject*> _roots;
    // Handles, because a later component may replace the transform.
    std::vector<std::pair<Handle<Component>, JsonValue>> _unread;
    // Set only while SetFields runs, so no asset can be resolved during the first pass.
    SceneObject* _reading = nullptr;
};

} // namespace

Scene::Objects ReadScene(const JsonValue& file, const AssetSource& assets) {
    file.AllowOnly({"objects"});
    Scene::Objects roots;
    SceneReader reader(assets);
    // The vector may move its pointers as it grows, but the objects stay put, so the addresses
    // that the reader keeps remain good.
    for (const JsonValue& json : file["objects"].Elements())
        reader.Build(*roots.emplace_back(std::make_unique<SceneObject>(json["name"].AsText())), json);
    reader.SetFields();
    return roots;
}

// The file is itself the root object, so it takes the keys of an object rather than an "objects"
// list.
std::shared_ptr<ObjectTemplate> ReadTemplate(const JsonValue& file, const AssetSource& assets) {
    auto root = std::make_shared<ObjectTemplate>(file["name"].AsText());
    SceneReader reader(assets);
    reader.Build(*root, file);
    reader.SetFields();
    return root;
}

} // namespace nox
