#pragma once

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/reflect/Class.h"
#include "engine/scene/SceneObject.h"

namespace nox {

/// For a component of which the first wins, and lasts through every change of scene.
template <class T>
class FirstInstance {
public:
    /// Null until one has been created.
    static T* Find() { return Service<FirstInstance>()._instance.Get(); }

    /// Throws until one has been created.
    static T& Get() {
        T* instance = Find();
        if (!instance)
            throw Error("there is no {} in the scene", ClassOf<T>().Name());
        return *instance;
    }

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
