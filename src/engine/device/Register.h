/*
 * Declares the function that adds the device types to a registry.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterDevice(ClassRegistry& classes);

} // namespace nox
