/*
 * Declares the function that registers the network component classes.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterNet(ClassRegistry& classes);

} // namespace nox
