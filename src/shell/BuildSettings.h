#pragma once

#include <string_view>

namespace nox {

/// The values that cmake/BuildSettings.cmake supplies.
struct BuildSettings {
    static const std::string_view SCRIPT_KEY;
};

} // namespace nox
