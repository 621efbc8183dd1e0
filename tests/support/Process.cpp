#include "support/Process.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <system_error>
#include <utility>

namespace nox::test {
namespace {

std::string Reason(int number) {
    return std::generic_category().message(number);
}

// Runs in the forked child, so it calls only what is safe between fork and exec. The report pipe closes
// at a successful exec; otherwise it carries the reason.
[[noreturn]] void Become(char* const* arguments, int output, int report) {
    if (dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0)
        execvp(arguments[0], arguments);
    const int failure = errno;
    (void)!write(report, &failure, sizeof failure);
    _exit(127);
}

// The reason the child could not start, ETIMEDOUT if it did not get as far as the program, or 0 once it
// runs the program.
int AwaitStart(int report, std::chrono::milliseconds longest) {
    pollfd ready = {report, POLLIN, 0};
    int count;
    while ((count = poll(&ready, 1, static_cast<int>(longest.count()))) < 0 && errno == EINTR) {
    }
    if (count == 0)
        return ETIMEDOUT;
    int failure = 0;
    ssize_t size;
    while ((size = read(report, &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    return size == sizeof failure ? failure : 0;
}

/// How long a forked child may take to reach its program, and how often it is forked again when it has not.
/// Under an emulator, a child forked from a process that has threads can hang before it gets there, on a lock
/// of the emulator's that another thread held at the fork. Nothing of the program has run then, so forking
/// again is safe.
constexpr std::chrono::seconds START_LIMIT{20};
constexpr int START_TRIES = 5;

// The child, once it runs the program; 0 with the reason in `failure` otherwise, ETIMEDOUT if the child is
// still short of it.
pid_t TryStart(const std::vector<char*>& arguments, int output, int& failure) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) < 0)
        throw Error("cannot start {}: {}", arguments[0], Reason(errno));
    const pid_t id = fork();
    if (id == 0)
        Become(arguments.data(), output, report[1]);
    const int forkFailure = errno;
    close(report[1]);
    failure = id < 0 ? forkFailure : AwaitStart(report[0], START_LIMIT);
    close(report[0]);
    if (failure == 0)
        return id;
    if (id > 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    return 0;
}

// Returns once the program runs, with both its streams going into `output`.
pid_t Start(const std::vector<char*>& arguments, int output) {
    int failure = 0;
    for (int tries = 1; tries <= START_TRIES; ++tries) {
        if (const pid_t id = TryStart(arguments, output, failure))
            return id;
        if (failure != ETIMEDOUT)
            throw Error("cannot start {}: {}", arguments[0], Reason(failure));
    }
    throw Error("{} had not started after {} tries of {} s", arguments[0], START_TRIES, START_LIMIT.count());
}

} // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // The file exists before the child does, so that a reader never finds it missing, in whatever order
    // the kernel or an emulator runs the two.
    const std::string path = _folder / "output";
    const int output = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0)
        throw Error("cannot create {}: {}", path, Reason(errno));
    const ScopeExit closeOutput([&] { close(output); });
    _id = Start(arguments, output);
}

Process::~Process() {
    Kill(SIGKILL);
    WaitFor(LONGEST);
}

int Process::Wait(std::chrono::milliseconds longest) {
    if (const std::optional<int> status = WaitFor(longest))
        return *status;
    const std::string threads = Threads();
    const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - _start;
    Kill(SIGKILL);
    WaitFor(LONGEST);
    throw Error(
        "the process still ran {:.0f} s after it started, and was killed. Its threads:{}\nIts output:\n{}",
        ran.count(), threads, Output());
}

std::optional<int> Process::WaitFor(std::chrono::milliseconds longest) {
    if (_id != 0) {
        if (!_ended.valid()) {
            _ended = std::async(std::launch::async, [id = _id] {
                int status = 0;
                waitpid(id, &status, 0);
                return status;
            });
        }
        if (_ended.wait_for(longest) == std::future_status::timeout)
            return std::nullopt;
        _status = _ended.get();
        _id = 0;
    }
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : 128 + WTERMSIG(_status);
}

void Process::Kill(int signal) const {
    if (_id != 0)
        kill(_id, signal);
}

std::string Process::Threads() const {
    std::string states;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", _id), error)) {
        const auto read = [&](const char* name) {
            std::ifstream file(task.path() / name);
            std::string line;
            std::getline(file, line);
            return line;
        };
        const std::string stat = read("stat");
        const size_t state = stat.rfind(") ");
        states += fmt::format("\n  {} {}: {}, waiting in {}", task.path().filename().string(), read("comm"),
                              state == std::string::npos ? "?" : stat.substr(state + 2, 1), read("wchan"));
    }
    return states;
}

std::string Process::Output() const {
    return ReadWholeFile(_folder / "output");
}

} // namespace nox::test
