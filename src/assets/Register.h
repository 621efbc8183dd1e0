/*
 * Offers one call that adds the asset classes to a registry.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterAssets(ClassRegistry& classes);

} // namespace nox
