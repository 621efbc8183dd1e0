#pragma once

#include "engine/scene/Routine.h"

#include <chrono>
#include <future>

namespace nox {

template <class Future>
bool IsReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Goes on with the result, or with its error, in the first later frame that finds it ready.
template <class T>
RoutineOf<T> WaitFor(std::future<T> result) {
    do
        co_await NextFrame();
    while (!IsReady(result));
    co_return result.get();
}

/// Calls `work` with copies of the arguments on a thread of its own, so that frames go on meanwhile. The
/// work must not touch services. Ending the routine early waits for it.
template <class Work, class... Args>
auto InBackground(Work work, Args... args) {
    return WaitFor(std::async(std::launch::async, std::move(work), std::move(args)...));
}

} // namespace nox
