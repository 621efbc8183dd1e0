/*
 * Declares the call that registers the motion classes and asset kind.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterMotion(ClassRegistry& classes);

} // namespace nox
