#include "support/Process.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

// The reason the child could not start, or 0 once it runs the program.
int AwaitStart(int report) {
    int failure = 0;
    ssize_t count;
    while ((count = read(report, &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    return count == sizeof failure ? failure : 0;
}

// Returns once the program runs, with both its streams going into `output`.
pid_t Start(const std::vector<char*>& arguments, int output) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) < 0)
        throw Error("cannot start {}: {}", arguments[0], Reason(errno));
    const pid_t id = fork();
    if (id == 0)
        Become(arguments.data(), output, report[1]);
    const int forkFailure = errno;
    close(report[1]);
    const int failure = id < 0 ? forkFailure : AwaitStart(report[0]);
    close(report[0]);
    if (failure == 0)
        return id;
    if (id > 0)
        waitpid(id, nullptr, 0);
    throw Error("cannot start {}: {}", arguments[0], Reason(failure));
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
    Wait();
}

int Process::Wait() {
    if (_id != 0)
        waitpid(std::exchange(_id, 0), &_status, 0);
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : 128 + WTERMSIG(_status);
}

void Process::Kill(int signal) const {
    if (_id != 0)
        kill(_id, signal);
}

std::string Process::Output() const {
    return ReadWholeFile(_folder / "output");
}

} // namespace nox::test
