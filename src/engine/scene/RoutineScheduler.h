#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace nox {

class Component;

/// Steps the started routines. Components reach it through `StartRoutine` and `StopRoutine`.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineScheduler();

    /// Runs the first step at once.
    RoutineId Start(const Component& host, Routine routine);

    /// A routine may stop itself: it then runs on to its next wait, and no further.
    void Stop(RoutineId id);
    void StopAll(const Component& host);

    /// Goes on with a routine that waits for this, unless it has ended.
    void Wake(RoutineId id);

private:
    struct Task {
        RoutineId id;
        const Component* host;
        /// Empty once the routine has ended.
        std::optional<Routine> routine;
        RoutineState state;
        bool isRunning = false;
        bool isStopped = false;
    };

    static void Resume(Task& task);
    static void End(Task& task);

    void Step(bool isEndOfFrame);

    std::vector<std::unique_ptr<Task>> _tasks;
    uint64_t _lastId = 0;
};

/// For an awaitable's `await_suspend`: the routine waits until the task that `handOver` is given runs on the
/// main thread, which a task of the main thread's `Mailbox` may do. What `handOver` throws reaches the
/// routine.
template <class Promise>
void SuspendUntilWoken(std::coroutine_handle<Promise> routine,
                       const std::function<void(std::function<void()> wake)>& handOver) {
    RoutineState& state = *routine.promise().state;
    handOver([id = state.id] { RoutineScheduler::Instance().Wake(id); });
    state = {.next = routine, .waitsForWake = true, .id = state.id};
}

} // namespace nox
