/*
 * Makes packets and large context maps for network tests, and reads and resets the process's
 * memory figures through Linux's /proc, so that a test can measure what handling such data costs.
 */
#include "support/Frames.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "net/UniPacket.h"

#include <malloc.h>

#include <fstream>

namespace nox::test {

std::string PushFrame(std::string_view payload, TextPairs context) {
    TarsUniPacket push;
    push.ServantName() = "S";
    push.FuncName() = "push";
    push.setTarsPacketType(1);
    push.setTarsVersion(5);
    push.setTarsBuffer(ToByteArray(payload));
    push.setTarsContext(std::move(context));
    return push.Encode();
}

// The key is i written in base 94 with the lowest digit first: 95 gives the digits 1, 1, 0 and so
// the key ""!. Keys stay printable and distinct up to 94 cubed, or 830,584 entries.
TextPairs ManySmallEntries(int count) {
    constexpr int FIRST = '!';
    constexpr int KINDS = '~' - FIRST + 1;
    TextPairs pairs;
    for (int i = 0; i < count; ++i) {
        const std::string key = {static_cast<char>(FIRST + i % KINDS),
                                 static_cast<char>(FIRST + i / KINDS % KINDS),
                                 static_cast<char>(FIRST + i / KINDS / KINDS)};
        pairs.Set(key, "");
    }
    return pairs;
}

double MemoryFigure(std::string_view name) {
    const std::string status = ReadWholeFile("/proc/self/status");
    // The line break and the colon make the whole field name match, and the 2 skips both. The
    // conversion then passes over the blanks and stops before the unit.
    const size_t at = status.find(fmt::format("\n{}:", name));
    if (at == std::string::npos)
        throw Error("this system does not say {}", name);
    return std::stod(status.substr(at + name.size() + 2));
}

void ResetPeakMemory() {
    // Trimming must come first, or freed heap that is still resident would count in the new peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace nox::test
