#pragma once

#include <jni.h>

#include <string>

namespace nox {

/// Loads and starts a Java machine on a desktop, with the calling thread attached: the one in `JAVA_HOME`,
/// or else the one that the build found. A process can start only one, and it lasts until the process ends.
JavaVM* StartJavaMachine(const std::string& classPath);

} // namespace nox
