#pragma once

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/reflect/Class.h"
#include "engine/scene/SceneObject.h"

namespace nox {

/// Says that the object of a second `newcomer` is destroyed, and what goes with it: a scene that puts the
/// controller of its screen on the same object would otherwise lose it without a word.
void WarnOfSecond(const Component& newcomer, const Class& service);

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

    /// For `OnCreate`. When there is one already, destroys the newcomer's object, says so, and answers false.
    static bool Claim(T& newcomer) {
        if (Find()) {
            WarnOfSecond(newcomer, ClassOf<T>());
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
