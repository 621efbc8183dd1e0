/*
 * Declares the call that adds the UI's classes to a registry.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterUi(ClassRegistry& classes);

} // namespace nox
