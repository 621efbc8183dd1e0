#include "app/QuitWatch.h"

#include "engine/lua/LuaState.h"

#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>

namespace nox {
namespace {

using namespace std::chrono_literals;

constexpr auto LONGEST_FRAME = 100ms;
constexpr auto LONGEST_QUIT = 800ms;

// What the signal handler may touch: an atomic and a semaphore.
std::atomic<int> askingSignal = 0;
std::atomic<bool> isQuittingInOrder = false;
std::atomic<bool> isOver = false;
sem_t wake;

[[noreturn]] void EndAsTheSignalWould(int number) {
    std::signal(number, SIG_DFL);
    // Inside its own handler the signal is held back until the handler returns, which it never does.
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, number);
    pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
    std::raise(number);
    _exit(128 + number);
}

// A second signal of either kind ends the run at once: from here on the default ends it, and one that comes
// before this handler has set that finds the first.
void OnSignal(int received) {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, SIG_DFL);
    if (askingSignal.exchange(received) != 0)
        EndAsTheSignalWould(received);
    sem_post(&wake);
}

/// False when the time has passed first.
bool WakeBefore(std::chrono::steady_clock::time_point deadline) {
    const auto sinceEpoch = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    const timespec until{static_cast<time_t>(seconds.count()),
                         static_cast<long>(std::chrono::nanoseconds(sinceEpoch - seconds).count())};
    int result = 0;
    while ((result = sem_clockwait(&wake, CLOCK_MONOTONIC, &until)) != 0 && errno == EINTR) {
    }
    return result == 0;
}

void Watch() {
    while (sem_wait(&wake) != 0 && errno == EINTR) {
    }
    if (isOver)
        return;
    const auto signalled = std::chrono::steady_clock::now();
    if (WakeBefore(signalled + LONGEST_FRAME) && isOver)
        return;
    if (!isQuittingInOrder)
        LuaState::InterruptAll();
    while (WakeBefore(signalled + LONGEST_QUIT)) {
        if (isOver)
            return;
    }
    EndAsTheSignalWould(askingSignal);
}

} // namespace

QuitWatch::QuitWatch() {
    askingSignal = 0;
    isQuittingInOrder = false;
    isOver = false;
    sem_init(&wake, 0, 0);
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, OnSignal);
    _thread = std::thread(Watch);
}

QuitWatch::~QuitWatch() {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, SIG_DFL);
    isOver = true;
    sem_post(&wake);
    _thread.join();
    sem_destroy(&wake);
}

bool QuitWatch::IsAsked() {
    if (askingSignal == 0)
        return false;
    isQuittingInOrder = true;
    return true;
}

} // namespace nox
