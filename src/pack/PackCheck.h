#pragma once

#include <string>

namespace nox {

/// Finds what would otherwise fail only in a player's hands: a file of no known kind, a script that does not
/// compile, a scene or template that does not read. The classes and asset kinds must be registered.
void CheckPackedGame(const std::string& gameFolder, const std::string& serverFolder);

} // namespace nox
