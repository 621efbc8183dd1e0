#pragma once

#include "engine/base/ObjectArena.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace nox {

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. Main thread only.
///
/// The callbacks come in the order they are declared in below, and what one throws is logged. A callback
/// may destroy anything, its own component included: the memory lasts until the end of the frame.
class Component : public Object {
    NOX_CLASS(Component, Object);

public:
    NOX_IN_ARENA(Components)

    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine's first step at once. It ends when this component is destroyed or its object
    /// becomes inactive; starting one in that state throws.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    /// What a reference field names. When it is unset, throws an error that says which field and where.
    template <class Reference>
    auto& Required(const Reference& reference, std::string_view fieldName) const {
        if (!reference)
            ThrowUnset(fieldName);
        return *reference;
    }

    /// As soon as the component is on its object, before its fields are set; in a template too.
    virtual void OnAttach() {}
    /// Once, when the object is first active. All fields of the scene or the clone are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, on the first frame that finds the component enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles and scripts still reach the object.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationLowMemory() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Application;
    friend class ComponentScheduler;
    friend class Scene;
    friend class SceneObject;

    enum Tick : uint8_t { FIXED_STEP, UPDATE, LATE_UPDATE, TICK_COUNT };
    static constexpr uint32_t NOT_LISTED = UINT32_MAX;

    // Override these for a call on every fixed step or frame after `OnStart`. A component that does not is
    // never visited again, which is why they are private: an override must not call these versions.
    virtual void OnFixedStep() { Unsubscribe(FIXED_STEP); }
    virtual void OnUpdate() { Unsubscribe(UPDATE); }
    virtual void OnLateUpdate() { Unsubscribe(LATE_UPDATE); }

    void Unsubscribe(Tick tick);

    /// Makes the calls that a change of the object's or the component's state is owed.
    void Refresh();
    void Dismantle();
    [[noreturn]] void ThrowUnset(std::string_view fieldName) const;

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasRoutines = false;
    std::array<bool, TICK_COUNT> _wantsTick{true, true, true};
    std::array<uint32_t, TICK_COUNT> _tickIndex{NOT_LISTED, NOT_LISTED, NOT_LISTED};
};

} // namespace nox
