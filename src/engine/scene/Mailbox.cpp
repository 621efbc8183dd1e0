#include "engine/scene/Mailbox.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/FrameLoop.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <vector>

namespace nox {

struct Mailbox::Queue {
    std::vector<std::function<void()>> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(tasks, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

class Mailbox::Owner {
public:
    Owner() {
        FrameLoop::Instance().Add(Phase::Completions, [this] { RunDue(); });
    }

    // A posting thread may hold the queue a moment longer, and must not be the one to end what waits in it.
    ~Owner() { queue->Take(); }

    const std::shared_ptr<Queue> queue = std::make_shared<Queue>();

private:
    using Clock = std::chrono::steady_clock;

    void RunDue() {
        for (auto& task : queue->Take())
            _due.push_back(std::move(task));
        const Clock::time_point end = Clock::now() + Mailbox::TIME_LIMIT;
        while (!_due.empty()) {
            const std::function<void()> task = std::move(_due.front());
            _due.pop_front();
            Guarded(task);
            if (Clock::now() >= end)
                break;
        }
    }

    /// Those that a frame had no time for, before any that came since.
    std::deque<std::function<void()>> _due;
};

Mailbox Mailbox::Main() {
    return Mailbox(Service<Owner>().queue);
}

void Mailbox::Post(std::function<void()> task) const {
    if (const auto queue = _queue.lock()) {
        const std::lock_guard lock(queue->mutex);
        queue->tasks.push_back(std::move(task));
    }
}

} // namespace nox
