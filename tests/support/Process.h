#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace nox::test {

/// A child process whose output and errors are collected. One that still runs at the end is killed.
class Process {
public:
    static constexpr std::chrono::seconds LONGEST{600};

    explicit Process(std::vector<std::string> command);
    ~Process();

    /// The exit status, or 128 plus the signal that ended it. A process that is still running after
    /// `longest` is taken to hang: it is killed, and the error says what its threads were doing.
    int Wait(std::chrono::milliseconds longest = LONGEST);
    /// The same, or none while it still runs after `longest`.
    std::optional<int> WaitFor(std::chrono::milliseconds longest);
    void Kill(int signal) const;
    /// What each of its threads is doing: its name, its state and where it waits in the kernel.
    std::string Threads() const;

    /// What it has written so far.
    std::string Output() const;

private:
    TempFolder _folder;
    pid_t _id = 0;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    /// Its wait status, once something has begun to wait for it.
    std::future<int> _ended;
    int _status = 0;
};

} // namespace nox::test
