#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

// Routines are coroutines that a component hosts and the frame loop steps:
//
//     Routine Blink(Handle<SceneObject> lamp) {
//         co_await WaitSeconds{0.5};
//         lamp->SetActive(false);
//         co_await Fade(lamp);             // another routine: its result and its errors arrive here
//     }
//
// Take parameters by value and hold objects as handles, since frames pass. Give a capturing lambda a name
// before using it in a `co_await` expression: g++ 12 frees a temporary one twice.

namespace nox {

/// Names a started routine. A default one names none.
enum class RoutineId : uint64_t {};

/// Where a started routine stands, shared with the routines it awaits.
struct RoutineState {
    std::coroutine_handle<> next;
    bool waitsForEndOfFrame = false;
    /// Until `RoutineScheduler::Wake`, which a task of the main thread's `Mailbox` calls.
    bool waitsForWake = false;
    int64_t notBeforeFrame = 0;
    double notBeforeTime = 0;
    RoutineId id{};
};

struct RoutinePromise {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct RoutineResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct RoutineResult<void> {
    void return_void() const {}
    void Take() const {}
};

/// A routine that answers a T. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : RoutinePromise, RoutineResult<T> {
        RoutineOf get_return_object() { return RoutineOf(Coroutine::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~RoutineOf() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _coroutine.promise().state = caller.promise().state;
        _coroutine.promise().caller = caller;
        return _coroutine;
    }

    T await_resume() {
        if (_coroutine.promise().error)
            std::rethrow_exception(_coroutine.promise().error);
        return _coroutine.promise().Take();
    }

private:
    friend class RoutineScheduler;

    using Coroutine = std::coroutine_handle<promise_type>;

    explicit RoutineOf(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

using Routine = RoutineOf<void>;

template <class Wait>
struct RoutineWait {
    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        RoutineState& state = *routine.promise().state;
        state = {.next = routine, .id = state.id};
        static_cast<const Wait&>(*this).Apply(state);
    }
};

/// Goes on after the updates of the next frame.
struct NextFrame : RoutineWait<NextFrame> {
    void Apply(RoutineState& state) const;
};

/// Goes on once this frame has been drawn; from there, once the next has.
struct EndOfFrame : RoutineWait<EndOfFrame> {
    void Apply(RoutineState& state) const;
};

/// Goes on in the first later frame by which that much game time has passed.
struct WaitSeconds : RoutineWait<WaitSeconds> {
    explicit WaitSeconds(double duration) : seconds(duration) {}
    void Apply(RoutineState& state) const;

    double seconds;
};

} // namespace nox
