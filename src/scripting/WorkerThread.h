#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace nox {

/// A thread that runs one tick each time it is signalled. Nothing here ever waits for a tick: the thread ends
/// by itself after this object, and the end of the application gives it a moment and then leaves it behind.
/// So the two functions must own all that they use. Main thread only.
class WorkerThread {
public:
    /// Each is a thread of the system's, with its stack, and a tool needs a few.
    static constexpr size_t MAX_RUNNING = 64;

    /// Throws an `Error` that says why, when `MAX_RUNNING` threads of the application have not yet ended, or
    /// when the system refuses a thread.
    explicit WorkerThread(std::function<void()> tick, std::function<void()> onStop = {});
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// While it is, and until the next signal, the main thread may use what the tick uses.
    bool IsIdle() const;
    void Signal();

private:
    struct HandOff;

    std::shared_ptr<HandOff> _handOff;
};

} // namespace nox
