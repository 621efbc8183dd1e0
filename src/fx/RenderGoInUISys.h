#pragma once

#include "engine/base/Text.h"
#include "fx/RenderGoInUIElement.h"

namespace nox {

/// Shows 3D objects in the UI. Its elements stand in a row far from the scene, so that no camera sees
/// another's object. When a change of scene has taken them, it starts afresh. Main thread only.
class RenderGoInUISys : public Object {
    NOX_CLASS(RenderGoInUISys, Object);

public:
    static constexpr float PosXInterval = 50;

    static RenderGoInUISys& Instance();

    /// The template counts only for a name that is new.
    std::shared_ptr<RenderGoInUIElement> GetElement(const std::string& name, const SceneObject* goTemplate);

    /// Destroys the elements and this instance. The next `Instance` is a new one.
    void Destroy();

private:
    void EnsureRoot();
    void DestroyElements();

    TextMap<std::shared_ptr<RenderGoInUIElement>> _elementDict;
    Handle<SceneObject> _rootGo;
};

} // namespace nox
