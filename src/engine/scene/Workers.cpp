/*
 * Keeps a queue of jobs under one mutex; the threads take them in order, run them unlocked and
 * sleep while there are none.
 */
#include "engine/scene/Workers.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace nox {

Workers& Workers::Instance() {
    return Service<Workers>();
}

Workers::Workers() : _mailbox(Mailbox::Main()) {}

Workers::~Workers() {
    // A job may wait for room in the mailbox, which frames no longer make.
    _mailbox.Close();
    // All are told to stop before clear joins the first, so they wind down together.
    for (std::jthread& thread : _threads)
        thread.request_stop();
    _hasWork.notify_all();
    _threads.clear();
}

void Workers::Add(std::function<void()> job) {
    if (!TryAdd(std::move(job)))
        throw Error("{} jobs wait for the worker threads already", MAX_WAITING);
}

void Workers::AddOrRun(const std::function<void()>& job) {
    // TryAdd gets a copy, so the job is still whole here if the queue refuses it.
    if (!TryAdd(job))
        job();
}

bool Workers::TryAdd(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        if (_jobs.size() >= MAX_WAITING)
            return false;
        _jobs.push_back(std::move(job));
    }
    _hasWork.notify_one();
    if (_threads.empty()) {
        for (size_t i = 0; i < THREAD_COUNT; ++i)
            _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    return true;
}

void Workers::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop the wait still answers true while jobs are queued; the second test is what
    // drops them.
    while (_hasWork.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        Guarded(job);
        // Frees what the job captured while the lock is still open, so a slow destructor holds up
        // nobody.
        job = nullptr;
        lock.lock();
    }
}

} // namespace nox
