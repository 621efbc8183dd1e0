#pragma once

#include "app/Game.h"

#include <cstdint>
#include <optional>
#include <string>

// What the executable's commands do. A failure is thrown.

namespace nox {

struct RunOptions {
    GameOptions game;
    /// Quit after this many.
    std::optional<int64_t> frames;
    /// Where to save the last frame as a PNG file; empty for nowhere.
    std::string screenshot;
};

void RunCommand(const RunOptions& options);

void PackCommand(const std::string& source, const std::string& out);

} // namespace nox
