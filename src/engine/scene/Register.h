/*
 * Lets a caller register the scene classes without including their headers.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterScene(ClassRegistry& classes);

} // namespace nox
