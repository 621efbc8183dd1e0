/*
 * Runs ticks on system threads without making the main thread wait for one. A WorkerThread and its
 * thread share a HandOff, whose two flags say whether a tick is pending and whether to end. The
 * threads themselves belong to RunningThreads, one list for the application, so a thread can
 * outlive the object that started it.
 */
#include "scripting/WorkerThread.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Background.h"

#include <condition_variable>
#include <future>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace nox {
namespace {

using namespace std::chrono_literals;

constexpr auto GRACE_AT_EXIT = 1s;

/// The application's worker threads, until they have ended.
class RunningThreads {
public:
    ~RunningThreads() {
        // One deadline serves all the threads: if three hang, the first uses up the second and the
        // other two are merely checked. Those not finished are detached, because destroying a
        // joinable std::thread terminates the program.
        const auto deadline = std::chrono::steady_clock::now() + GRACE_AT_EXIT;
        for (Entry& entry : _entries) {
            if (entry.end.wait_until(deadline) == std::future_status::ready)
                entry.thread.join();
            else
                entry.thread.detach();
        }
    }

    void Start(std::function<void()> body) {
        // Ended threads are collected here, before the count, so that they no longer take up
        // places. Their promise is set as the body's last step, so the join is brief.
        _entries.remove_if([](Entry& entry) {
            const bool hasEnded = IsReady(entry.end);
            if (hasEnded)
                entry.thread.join();
            return hasEnded;
        });
        if (_entries.size() >= WorkerThread::MAX_RUNNING)
            throw Error("{} worker threads are running, the most there may be", _entries.size());
        std::promise<void> ended;
        std::future<void> end = ended.get_future();
        try {
            std::thread thread([body = std::move(body), ended = std::move(ended)]() mutable {
                // Letting go of the function closes a Lua state, whose finalizers can hang as well.
                std::exchange(body, nullptr)();
                // Set after the function has been let go, so a thread still closing its Lua state
                // counts as running.
                ended.set_value();
            });
            _entries.push_back({std::move(thread), std::move(end)});
        } catch (const std::system_error& error) {
            throw Error("the system refuses another thread: {}", error.what());
        }
    }

private:
    struct Entry {
        std::thread thread;
        std::future<void> end;
    };

    std::list<Entry> _entries;
};

} // namespace

struct WorkerThread::HandOff {
    /// Answers whether there is a tick to run; otherwise the thread is to end.
    bool AwaitSignal() {
        std::unique_lock lock(locker);
        // The condition is checked before sleeping and after each wake-up, so a signal sent before
        // the thread got here is not lost.
        signal.wait(lock, [this] { return !isCompleted || isOver; });
        // A pending tick wins over isOver: a signal followed at once by destruction still runs
        // that tick, and the next wait then ends the thread. LuaThreadScript::OnDestroy relies on
        // this for its last tick.
        return !isCompleted;
    }

    // The flag must be one of this HandOff's own, as the lock guards just those. Waking one thread
    // is enough, since only the worker waits.
    void Set(bool& flag, bool value) {
        const std::lock_guard lock(locker);
        flag = value;
        signal.notify_one();
    }

    std::mutex locker;
    std::condition_variable signal;
    bool isCompleted = true;
    bool isOver = false;
};

WorkerThread::WorkerThread(std::function<void()> tick, std::function<void()> onStop)
    : _handOff(std::make_shared<HandOff>()) {
    // The thread keeps its own share of the HandOff, which therefore outlives the WorkerThread.
    // Both functions run on the new thread.
    Service<RunningThreads>().Start([handOff = _handOff, tick = std::move(tick), onStop = std::move(onStop)] {
        while (handOff->AwaitSignal()) {
            Guarded(tick);
            handOff->Set(handOff->isCompleted, true);
        }
        if (onStop)
            onStop();
    });
}

WorkerThread::~WorkerThread() {
    _handOff->Set(_handOff->isOver, true);
}

bool WorkerThread::IsIdle() const {
    // Besides guarding the flag, the lock makes all that the finished tick wrote visible to the
    // main thread.
    const std::lock_guard lock(_handOff->locker);
    return _handOff->isCompleted;
}

void WorkerThread::Signal() {
    _handOff->Set(_handOff->isCompleted, false);
}

} // namespace nox
