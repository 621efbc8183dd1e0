/*
 * Declares the entry point that registers content classes and asset kinds.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterContent(ClassRegistry& classes);

} // namespace nox
