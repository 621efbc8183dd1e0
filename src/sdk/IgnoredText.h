#pragma once

#include <optional>
#include <string>

namespace nox {

/// A parameter that scripts pass, or leave nil, and that nothing reads.
using IgnoredText = const std::optional<std::string>&;

} // namespace nox
