#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace nox {

/// The way from any thread to the main one. Get it there, and give a copy to the thread: a copy may
/// outlive the application.
class Mailbox {
public:
    /// Main thread only.
    static Mailbox Main();

    /// What a frame spends at most on tasks, beyond the one that it began last: those that it has no time
    /// for run in the next.
    static constexpr std::chrono::milliseconds TIME_LIMIT{4};

    /// Runs `task` in a `Phase::Completions` that begins after this, after those posted before it, and logs
    /// what it throws. Once the application has ended, the task is dropped. Any thread may call it.
    void Post(std::function<void()> task) const;

private:
    struct Queue;
    class Owner;

    explicit Mailbox(std::weak_ptr<Queue> queue) : _queue(std::move(queue)) {}

    std::weak_ptr<Queue> _queue;
};

} // namespace nox
