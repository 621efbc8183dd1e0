/*
 * Runs coroutines step by step: each gets its first step inside Start, and later ones when a phase
 * of the frame loop finds its wait over or Wake is called. The awaitables write the next handle
 * and the conditions for going on into the task's state, which Step reads. End drops the
 * coroutine, but the emptied task stays listed until the end of a Step, so indexes hold while
 * callbacks run.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"
#include "engine/scene/FrameLoop.h"

// The loops over the tasks go by index, since a step, or the end of a routine, can start another.

namespace nox {

RoutineScheduler& RoutineScheduler::Instance() {
    return Service<RoutineScheduler>();
}

RoutineScheduler::RoutineScheduler() {
    FrameLoop::Instance().Add(Phase::Routines, [this] { Step(false); });
    FrameLoop::Instance().Add(Phase::EndOfFrame, [this] { Step(true); });
}

RoutineId RoutineScheduler::Start(const Component& host, Routine routine) {
    const RoutineId id{++_lastId};
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(Task{id, &host, std::move(routine)}));
    task.routine->_coroutine.promise().state = &task.state;
    task.state.next = task.routine->_coroutine;
    task.state.id = id;
    Resume(task);
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (const auto& task : _tasks) {
        if (task->id == id)
            return End(*task);
    }
}

void RoutineScheduler::StopAll(const Component& host) {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->host == &host)
            End(*_tasks[i]);
    }
}

void RoutineScheduler::Wake(RoutineId id) {
    for (const auto& task : _tasks) {
        if (task->id == id && !task->isStopped && task->state.waitsForWake) {
            task->state.waitsForWake = false;
            return Resume(*task);
        }
    }
}

void RoutineScheduler::Resume(Task& task) {
    task.isRunning = true;
    task.state.next.resume();
    task.isRunning = false;

    // An error that escaped the routine is kept in its promise; await_resume rethrows it here,
    // within Guarded, just as it would for an awaiting routine.
    const bool isDone = task.routine->_coroutine.done();
    if (isDone)
        Guarded([&] { task.routine->await_resume(); });
    if (isDone || task.isStopped)
        End(task);
}

void RoutineScheduler::End(Task& task) {
    task.isStopped = true;
    // A coroutine may be destroyed only while suspended. One that stops itself is just marked
    // here, and Resume ends it after its step.
    if (!task.isRunning)
        task.routine.reset();
}

void RoutineScheduler::Step(bool isEndOfFrame) {
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (!task.isStopped && !task.state.waitsForWake && task.state.waitsForEndOfFrame == isEndOfFrame &&
            Time::FrameCount() >= task.state.notBeforeFrame && !(Time::Now() < task.state.notBeforeTime))
            Resume(task);
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->routine; });
}

} // namespace nox
