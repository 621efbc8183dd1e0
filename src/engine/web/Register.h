/*
 * Declares the function that registers the web classes.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterWeb(ClassRegistry& classes);

} // namespace nox
