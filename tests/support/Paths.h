#pragma once

#include <string>

namespace nox::test {

/// The `nox` of this build.
std::string ExecutablePath();

/// The library of support/preload/KillSwitch.cpp.
std::string KillSwitchPath();

/// A file of the source tree.
std::string SourcePath(const std::string& relative);

} // namespace nox::test
