#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace nox {

/// The way from any thread to the main one. Get it there, and give a copy to the thread: a copy may
/// outlive the application.
class Mailbox {
public:
    /// Main thread only.
    static Mailbox Main();

    /// What a frame spends at most on tasks, beyond the one that it began last: those that it has no time
    /// for run in the next. A headless frame counts only the main thread's own time.
    static constexpr std::chrono::milliseconds TIME_LIMIT{4};

    /// The tasks that may wait for the main thread, a minute of frames that each have time for 150 of them.
    static constexpr size_t MAX_WAITING = 9000;

    /// Runs `task` in a `Phase::Completions` that begins after this, after those posted before it by the same
    /// thread, and logs what it throws. While `MAX_WAITING` tasks wait, another thread waits here until the
    /// main thread has run one, so that a thread that produces faster than frames consume is held back rather
    /// than filling memory; the main thread itself is never held. Once the application has ended, the task is
    /// dropped, and so is any that waits for room. Any thread may call it.
    void Post(std::function<void()> task) const;

    /// The tasks posted that have not run yet, those that a frame had no time for among them.
    size_t Waiting() const;

    /// Drops what waits, lets go of any thread that waits for room, and drops whatever comes later. For the
    /// end of the application, before the threads that post are joined. Main thread only.
    void Close() const;

private:
    struct Queue;
    class Owner;

    explicit Mailbox(std::weak_ptr<Queue> queue) : _queue(std::move(queue)) {}

    std::weak_ptr<Queue> _queue;
};

/// Tasks for the main thread that wait until something is done, which may happen on another thread. Made on
/// the main thread.
class TasksWhenDone {
public:
    /// Runs `task` through the `Mailbox` once `Done` has been called, or has been already. Main thread only.
    void Add(std::function<void()> task);
    /// Once, on any thread.
    void Done();

private:
    const Mailbox _mailbox = Mailbox::Main();
    std::mutex _mutex;
    bool _isDone = false;
    std::vector<std::function<void()>> _tasks;
};

} // namespace nox
