#pragma once

#include "net/Envelope.h"

#include <string>
#include <string_view>

namespace nox::test {

/// A whole frame of a push of version 5, as the game server sends it.
std::string PushFrame(std::string_view payload, TextPairs context = {});

/// Distinct keys of three printable characters, with empty values: seven bytes an entry in a frame.
TextPairs ManySmallEntries(int count);

/// The kibibytes of this process's "VmRSS" or "VmHWM".
double MemoryFigure(std::string_view name);
/// Gives the memory that is free back to the system, so that using it again counts, and then sets the peak
/// to the present.
void ResetPeakMemory();

} // namespace nox::test
