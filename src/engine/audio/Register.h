/*
 * Declares the audio registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace nox {

class ClassRegistry;

void RegisterAudio(ClassRegistry& classes);

} // namespace nox
