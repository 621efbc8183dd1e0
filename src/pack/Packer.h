#pragma once

#include <functional>
#include <string>

namespace nox {

/// Looks over a packed game, given its game and server folders, and throws when it must not be published.
using PackCheck = std::function<void(const std::string& gameFolder, const std::string& serverFolder)>;

/// Turns a game's source folder into `out`/game, which ships, and `out`/server, which the update server
/// serves. The same source always gives the same bytes. When it throws, an earlier output is as it was.
void Pack(const std::string& source, const std::string& out, const PackCheck& check = {});

} // namespace nox
