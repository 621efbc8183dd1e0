/*
 * Declares the call that registers the rendering classes and asset kinds.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterRender(ClassRegistry& classes);

} // namespace nox
