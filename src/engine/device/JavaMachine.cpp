/*
 * Opens the JVM library at run time, finds JNI_CreateJavaVM in it and starts a machine with that.
 * The library handle is never closed, since the machine goes on running its code.
 */
#include "engine/device/JavaMachine.h"

#include "engine/base/Error.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace nox {
namespace {

std::string LibraryPath() {
    const char* home = std::getenv("JAVA_HOME");
    // An empty JAVA_HOME counts as unset. With /opt/jdk the path is /opt/jdk/lib/server/libjvm.so.
    return home && *home ? fmt::format("{}/lib/server/libjvm.so", home) : NOX_JVM_LIBRARY;
}

} // namespace

JavaVM* StartJavaMachine(const std::string& classPath) {
    void* library = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create)
        throw Error("cannot load Java (is JAVA_HOME right?): {}", dlerror());

    // Left to itself, Java takes over the interrupt signals, and cuts this thread's stack to a megabyte.
    std::string texts[] = {"-Djava.class.path=" + classPath, "-Xrs", "-Xss8m"};
    std::vector<JavaVMOption> options;
    // The options point into these strings, so the loop takes references and not copies, and the
    // array must last until the machine is created.
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (const jint code = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&machine, &env, &arguments))
        throw Error("cannot start Java: error {}", code);
    return machine;
}

} // namespace nox
