/*
 * Declares the physics registration; the registry needs only a forward declaration.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterPhysics(ClassRegistry& classes);

} // namespace nox
