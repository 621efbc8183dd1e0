/*
 * Declares the call that registers the SDK classes for scripts.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterSdk(ClassRegistry& classes);

} // namespace nox
