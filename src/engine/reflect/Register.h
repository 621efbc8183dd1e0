#pragma once

namespace nox {

class ClassRegistry;

/// The classes of this folder, and those of the folders beneath it, which cannot describe their own.
void RegisterReflect(ClassRegistry& classes);

/// Those among them that any thread may use.
void RegisterThreadSafe(ClassRegistry& classes);

} // namespace nox
