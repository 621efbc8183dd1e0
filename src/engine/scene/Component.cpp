/*
 * Keeps a component's callbacks in step with its enabled flag and its object's activity. `Refresh`
 * compares the wanted state with the announced one and makes the calls that are owed; `SetEnabled`
 * and `Dismantle` change a flag and then go through it. Routines stop when the object becomes
 * inactive or the component dies, not when it is merely disabled.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace nox {

NOX_DESCRIBE(Component, "Engine.Component") {
    c.About(
        "A piece of behaviour on a scene object; AddComponent makes one, and a destroyed one reads as nil.");
    c.Field("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .About("Whether it runs; a disabled component gets no frame callbacks and no input.");
    c.ReadOnly("isActiveAndEnabled", &Component::IsActiveAndEnabled)
        .About(
            "True between its enabling and disabling: it is enabled and its object is active in the scene.");
    c.ReadOnly("sceneObject", &Component::GetSceneObject).About("The object that it is on.");
    c.ReadOnly("transform", &Component::GetTransform).About("The transform of its object.");
    c.ReadOnly("name", [](const Component& self) {
         return self.GetSceneObject().name;
     }).About("The name of its object.");
    c.Method(
         "GetComponent(type)",
         [](const Component& self, const Class& type) { return self.GetSceneObject().FindComponent(type); })
        .About("The first component of its object that is of the class named by type (\"Button\", or a class "
               "table), a subclass included; nil when there is none.");
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Before creation only the flag is kept: a `Refresh` now could call `OnCreate` before the
    // fields are set.
    if (_isCreated)
        Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (_isDying || !_object->IsActiveInScene())
        throw Error("{} cannot start a routine: {} is not active", GetClass().Name(), _object->Path());
    // Set before `Start`, because the first step runs at once and may call `StopAllRoutines`,
    // which does nothing while this is false.
    _hasRoutines = true;
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (_hasRoutines)
        RoutineScheduler::Instance().Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false))
        RoutineScheduler::Instance().StopAll(*this);
}

void Component::Unsubscribe(Tick tick) {
    // Keeps the scheduler from listing the component for this tick again when it is next enabled.
    _wantsTick[tick] = false;
    ComponentScheduler::Instance().Remove(*this, tick);
}

void Component::Refresh() {
    // Asked anew at each use, since `OnCreate` may deactivate the object or destroy this
    // component, and then `OnEnable` must not follow.
    const auto isActive = [this] { return !_isDying && _object->IsActiveInScene(); };
    if (!_isCreated && isActive()) {
        _isCreated = true;
        Guarded([this] { OnCreate(); });
    }
    if (!isActive())
        StopAllRoutines();
    if (_isRunning == (_isEnabled && isActive()))
        return;
    // Flipped before the callbacks, so that a nested `Refresh` sees the new state:
    // `SetEnabled(false)` inside `OnEnable` finds it running and calls `OnDisable`. The scheduler
    // is told first for the same reason; added after `OnEnable`, the component would be listed
    // though disabled.
    _isRunning = !_isRunning;
    if (_isRunning) {
        ComponentScheduler::Instance().Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        ComponentScheduler::Instance().Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Dismantle() {
    if (std::exchange(_isDying, true))
        return;
    // With `_isDying` set this can only wind down: it stops the routines and calls `OnDisable` if
    // the component was running, so that comes before `OnDestroy`.
    Refresh();
    if (_isCreated)
        Guarded([this] { OnDestroy(); });
}

void Component::ThrowUnset(std::string_view fieldName) const {
    throw Error("{} on {}: {} is not set", GetClass().Name(), _object->Path(), fieldName);
}

} // namespace nox
