/*
 * Declares the single call that registers the effect types.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterFx(ClassRegistry& classes);

} // namespace nox
