#pragma once

#include <string_view>

namespace nox {

class Object;

/// Marks where a profiler's samples would begin and end. No profiler is attached, so the marks do nothing.
struct ProfilerTools {
    static constexpr bool EnadbledProfiler = false;

    static void StartProfiler(std::string_view /*Name*/, const Object* /*TargetObj*/ = nullptr) {}
    static void EndProfiler() {}
};

} // namespace nox
