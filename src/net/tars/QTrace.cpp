#include "net/tars/QTrace.h"

#include "engine/base/DebugTrace.h"

#include <fmt/chrono.h>

namespace nox {
namespace {

std::string InRowsOf16(const ByteArray& bytes, fmt::format_string<const uint8_t&> format) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        text += fmt::format(format, bytes[i]);
        if (i % 16 == 15)
            text += '\n';
    }
    return text;
}

} // namespace

void QTrace::Trace(std::string_view value) {
    if (!DebugTrace::IsOn())
        return;
    using namespace std::chrono;
    const auto now = system_clock::now();
    Write(fmt::format("{:%H:%M:%S}:{:03}\t{}", fmt::localtime(system_clock::to_time_t(now)),
                      duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000, value));
}

std::string QTrace::Trace(const ByteArray& value) {
    std::string dump = "\r\n" + InRowsOf16(value, " {:2x}");
    Trace(dump);
    return dump;
}

std::string QTrace::Output(const ByteArray& value) {
    return InRowsOf16(value, "0x{:x},");
}

void QTrace::Write(std::string_view line) {
    DebugTrace::Write(line);
}

} // namespace nox
