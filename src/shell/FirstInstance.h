#pragma once

#include "engine/base/Services.h"
#include "engine/scene/SceneObject.h"

namespace nox {

/// For a component of which the first wins, and lasts through every change of scene.
template <class T>
class FirstInstance {
public:
    /// Null until one has been created.
    static T* Find() { return Service<FirstInstance>()._instance.Get(); }

    /// For `OnCreate`. When there is one already, destroys the newcomer's object and answers false.
    static bool Claim(T& newcomer) {
        if (Find()) {
            SceneObject::Destroy(&newcomer.GetSceneObject());
            return false;
        }
        Service<FirstInstance>()._instance = newcomer;
        newcomer.GetSceneObject().KeepAcrossScenes();
        return true;
    }

private:
    Handle<T> _instance;
};

} // namespace nox
