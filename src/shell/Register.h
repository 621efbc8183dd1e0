/*
 * Declares the one call that adds the shell's types to a registry.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterShell(ClassRegistry& classes);

} // namespace nox
