/*
 * Turns the paths that the build defines as macros into strings for the tests.
 */
#include "support/Paths.h"

namespace nox::test {

std::string ExecutablePath() {
    return NOX_EXECUTABLE;
}

std::string KillSwitchPath() {
    return NOX_KILL_SWITCH;
}

std::string SourcePath(const std::string& relative) {
    return NOX_SOURCE_DIR "/" + relative;
}

} // namespace nox::test
