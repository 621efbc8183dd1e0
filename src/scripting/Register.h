/*
 * Declares the one call that registers the scripting types and the Lua asset kind.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterScripting(ClassRegistry& classes);

} // namespace nox
