// Preloaded into a process, this kills it just before it renames or deletes a file for the n-th time, n being
// the environment's NOX_KILL_AT. Files get their names by renaming, so those are all the moments that differ.
// While the file that the environment's NOX_REFUSE_THREADS names exists, it refuses every new thread, as a
// system at its limit of threads does.

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace {

std::atomic<int> changeCount = 0;

template <class... Args>
int CountAndCall(const char* name, Args... args) {
    if (const char* fatal = std::getenv("NOX_KILL_AT"); fatal && ++changeCount == std::atoi(fatal))
        std::raise(SIGKILL);
    return reinterpret_cast<int (*)(Args...)>(dlsym(RTLD_NEXT, name))(args...);
}

} // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
    return CountAndCall("rename", from, to);
}

int remove(const char* path) noexcept {
    return CountAndCall("remove", path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    return CountAndCall("unlinkat", folder, path, flags);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) noexcept {
    if (const char* refusing = std::getenv("NOX_REFUSE_THREADS"); refusing && access(refusing, F_OK) == 0)
        return EAGAIN;
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    return reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"))(thread, attributes, start, argument);
}
}
