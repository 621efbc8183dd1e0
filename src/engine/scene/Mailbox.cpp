#include "engine/scene/Mailbox.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

#include <time.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace nox {

struct Mailbox::Queue {
    std::vector<std::function<void()>> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(tasks, {});
    }

    void Ran() {
        {
            const std::lock_guard lock(mutex);
            --waiting;
        }
        hasRoom.notify_one();
    }

    /// Answers those that never ran, for the caller to end.
    std::vector<std::function<void()>> Close() {
        std::vector<std::function<void()>> left;
        {
            const std::lock_guard lock(mutex);
            isClosed = true;
            left = std::exchange(tasks, {});
        }
        hasRoom.notify_all();
        return left;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable hasRoom;
    std::vector<std::function<void()>> tasks;
    /// Those posted that have not run yet, whether they are still in `tasks` or taken for a frame.
    size_t waiting = 0;
    bool isClosed = false;
};

class Mailbox::Owner {
public:
    Owner() {
        FrameLoop::Instance().Add(Phase::Completions, [this] { RunDue(); });
    }

    // A posting thread may hold the queue a moment longer, and must not be the one to end what waits in it.
    ~Owner() { queue->Close(); }

    const std::shared_ptr<Queue> queue = std::make_shared<Queue>();

private:
    /// Headless frames keep no time, so there it is the main thread's own work that counts, and a run takes
    /// as many frames on a loaded machine as on an idle one.
    static std::chrono::nanoseconds Now() {
        if (!Application::Instance().isHeadless)
            return std::chrono::steady_clock::now().time_since_epoch();
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    void RunDue() {
        for (auto& task : queue->Take())
            _due.push_back(std::move(task));
        const std::chrono::nanoseconds end = Now() + Mailbox::TIME_LIMIT;
        while (!_due.empty()) {
            const std::function<void()> task = std::move(_due.front());
            _due.pop_front();
            queue->Ran();
            Guarded(task);
            if (Now() >= end)
                break;
        }
    }

    /// Those that a frame had no time for, before any that came since.
    std::deque<std::function<void()>> _due;
};

Mailbox Mailbox::Main() {
    return Mailbox(Service<Owner>().queue);
}

void Mailbox::Close() const {
    if (const auto queue = _queue.lock())
        queue->Close();
}

void Mailbox::Post(std::function<void()> task) const {
    const auto queue = _queue.lock();
    if (!queue)
        return;
    std::unique_lock lock(queue->mutex);
    if (std::this_thread::get_id() != queue->mainThread)
        queue->hasRoom.wait(lock, [&] { return queue->isClosed || queue->waiting < MAX_WAITING; });
    if (queue->isClosed)
        return;
    ++queue->waiting;
    queue->tasks.push_back(std::move(task));
}

size_t Mailbox::Waiting() const {
    const auto queue = _queue.lock();
    if (!queue)
        return 0;
    const std::lock_guard lock(queue->mutex);
    return queue->waiting;
}

void TasksWhenDone::Add(std::function<void()> task) {
    const std::lock_guard lock(_mutex);
    if (_isDone)
        _mailbox.Post(std::move(task));
    else
        _tasks.push_back(std::move(task));
}

void TasksWhenDone::Done() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(_mutex);
        _isDone = true;
        tasks = std::exchange(_tasks, {});
    }
    for (auto& task : tasks)
        _mailbox.Post(std::move(task));
}

} // namespace nox
