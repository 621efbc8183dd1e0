#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <chrono>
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
    /// `LONGEST` is taken to hang: it is killed, and the error says what its threads were doing.
    int Wait();
    void Kill(int signal) const;

    /// What it has written so far.
    std::string Output() const;

private:
    TempFolder _folder;
    pid_t _id = 0;
    int _status = 0;
};

} // namespace nox::test
