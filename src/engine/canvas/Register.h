/*
 * Declares the entry point that fills a ClassRegistry with canvas types.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterCanvas(ClassRegistry& classes);

} // namespace nox
