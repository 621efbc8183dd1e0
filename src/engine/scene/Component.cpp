#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace nox {

NOX_DESCRIBE(Component, "Engine.Component") {
    c.Field("enabled", &Component::IsEnabled, &Component::SetEnabled);
    c.ReadOnly("isActiveAndEnabled", &Component::IsActiveAndEnabled);
    c.ReadOnly("sceneObject", &Component::GetSceneObject);
    c.ReadOnly("transform", &Component::GetTransform);
    c.ReadOnly("name", [](const Component& self) { return self.GetSceneObject().name; });
    c.Method("GetComponent(type)", [](const Component& self, const Class& type) {
        return self.GetSceneObject().FindComponent(type);
    });
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_isCreated)
        Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (_isDying || !_object->IsActiveInScene())
        throw Error("{} cannot start a routine: {} is not active", GetClass().Name(), _object->Path());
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
    _wantsTick[tick] = false;
    ComponentScheduler::Instance().Remove(*this, tick);
}

void Component::Refresh() {
    const auto isActive = [this] { return !_isDying && _object->IsActiveInScene(); };
    if (!_isCreated && isActive()) {
        _isCreated = true;
        Guarded([this] { OnCreate(); });
    }
    if (!isActive())
        StopAllRoutines();
    if (_isRunning == (_isEnabled && isActive()))
        return;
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
    Refresh();
    if (_isCreated)
        Guarded([this] { OnDestroy(); });
}

void Component::ThrowUnset(std::string_view fieldName) const {
    throw Error("{} on {}: {} is not set", GetClass().Name(), _object->Path(), fieldName);
}

} // namespace nox
