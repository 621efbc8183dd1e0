/*
 * Declares RegisterUtil; a forward declaration serves for ClassRegistry, taken by reference.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterUtil(ClassRegistry& classes);

} // namespace nox
