#pragma once

#include "engine/scene/Mailbox.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Workers.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <type_traits>

namespace nox {

template <class Future>
bool IsReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// What `InBackground` gives a routine to await. Ended before the work has begun, it drops the work; ended
/// while the work runs, it waits for it, since the work may use what the routine holds.
template <class T>
class [[nodiscard]] BackgroundWork {
public:
    explicit BackgroundWork(std::function<T()> work) : _shared(std::make_shared<Shared>()) {
        _shared->work = std::move(work);
    }
    BackgroundWork(BackgroundWork&&) noexcept = default;
    ~BackgroundWork() {
        if (!_shared)
            return;
        std::unique_lock lock(_shared->mutex);
        if (_shared->stage == Stage::Waiting)
            _shared->stage = Stage::Dropped;
        _shared->isDone.wait(lock, [this] { return _shared->stage != Stage::Running; });
    }

    bool await_ready() const { return false; }

    /// Throws when the workers have too much to do already.
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        SuspendUntilWoken(routine, [this](std::function<void()> wake) {
            Workers::Instance().Add([shared = _shared, mailbox = Mailbox::Main(), wake = std::move(wake)] {
                if (Run(*shared))
                    mailbox.Post(wake);
            });
        });
    }

    T await_resume() {
        if (_shared->error)
            std::rethrow_exception(_shared->error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_shared->result);
    }

private:
    enum class Stage { Waiting, Running, Dropped, Done };

    struct Shared {
        std::function<T()> work;
        std::mutex mutex;
        std::condition_variable isDone;
        Stage stage = Stage::Waiting;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result;
        std::exception_ptr error;
    };

    /// Answers whether it ran.
    static bool Run(Shared& shared) {
        {
            const std::lock_guard lock(shared.mutex);
            if (shared.stage == Stage::Dropped)
                return false;
            shared.stage = Stage::Running;
        }
        try {
            if constexpr (std::is_void_v<T>)
                shared.work();
            else
                shared.result = shared.work();
        } catch (...) {
            // Nothing here calls Lua: the work must not touch services.
            shared.error = std::current_exception();
        }
        shared.work = nullptr;
        {
            const std::lock_guard lock(shared.mutex);
            shared.stage = Stage::Done;
        }
        shared.isDone.notify_all();
        return true;
    }

    std::shared_ptr<Shared> _shared;
};

/// Calls `work` with copies of the arguments on one of the `Workers`, so that frames go on meanwhile, and
/// goes on with its result, or its error, in the `Mailbox`'s share of a later frame. The work must not touch
/// services.
template <class Work, class... Args>
auto InBackground(Work work, Args... args) {
    using Result = std::invoke_result_t<Work, Args...>;
    return BackgroundWork<Result>([work = std::move(work), ... args = std::move(args)]() mutable {
        return std::invoke(work, args...);
    });
}

} // namespace nox
