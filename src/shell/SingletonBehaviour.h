#pragma once

#include "engine/base/Services.h"
#include "engine/scene/SceneObject.h"

namespace nox {

/// The base of a component of which the newest wins: creating one destroys the one before it.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Null while there is none.
    static T* Instance() { return Service<Slot>().instance.Get(); }

protected:
    virtual void BehaviourInit() {}
    virtual void UnInit() {}
    virtual void Dispose() {}

    void OnCreate() override {
        SceneObject::Destroy(Instance());
        Service<Slot>().instance = static_cast<T&>(*this);
        BehaviourInit();
    }

    void OnDestroy() override { UnInit(); }

private:
    struct Slot {
        Handle<T> instance;
    };
};

} // namespace nox
