#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace nox {

/// The objects of the running application. Main thread only.
class Scene {
public:
    using Objects = SceneObject::List;

    static Scene& Instance();

    Scene();
    ~Scene();

    /// The name or key of the scene loaded last.
    const std::string& Name() const { return _name; }
    const Objects& Roots() const { return _roots; }

    /// Brings a dormant tree into the scene, as a root or as the last child of `parent`, and wakes it.
    SceneObject& Add(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);

    /// Destroys the roots that are not kept across scenes, then wakes the given ones in order.
    void Replace(std::string name, Objects roots);

    /// Destroys everything, the kept objects too.
    void Clear();

    /// The components of every active object, as they are now.
    std::vector<Handle<Component>> ActiveComponents() const;

private:
    friend class SceneObject;

    SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void DestroyRoots(bool sparesKept);
    /// Holds the memory of something destroyed until the end of the frame.
    void Bury(std::unique_ptr<Object> dead) { _dead.push_back(std::move(dead)); }

    std::string _name;
    Objects _roots;
    std::vector<std::unique_ptr<Object>> _dead;
};

} // namespace nox
