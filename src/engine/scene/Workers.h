#pragma once

#include "engine/scene/Mailbox.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nox {

/// The few threads that do what frames must not wait for: the reading and decoding of assets, and the work
/// that routines hand over with `InBackground`. A job hands its result to the main thread through the
/// `Mailbox`. The threads start with the first job.
class Workers {
public:
    static Workers& Instance();

    /// Two leave a phone's other cores to the frame.
    static constexpr size_t THREAD_COUNT = 2;
    /// Jobs that may wait for a thread; an asset read is one.
    static constexpr size_t MAX_WAITING = 4096;

    Workers();
    /// Jobs still waiting are dropped; those running are waited for.
    ~Workers();

    /// Runs `job` on one of the threads, after those added before it. It must not touch services. Throws an
    /// `Error` while `MAX_WAITING` jobs wait. Main thread only.
    void Add(std::function<void()> job);
    /// The same, for work that must be done either way: while `MAX_WAITING` jobs wait, it runs here and now.
    void AddOrRun(const std::function<void()>& job);

private:
    /// Answers false, and keeps nothing, while `MAX_WAITING` jobs wait.
    bool TryAdd(std::function<void()> job);
    void Work(const std::stop_token& stop);

    /// Made first, so that it outlives the threads that post to it.
    const Mailbox _mailbox;
    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;
};

} // namespace nox
