#include "support/Process.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace nox::test {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const std::string output = _folder / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw Error("cannot start {}", command.front());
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
