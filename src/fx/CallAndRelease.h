#pragma once

#include "engine/lua/Callback.h"

#include <utility>

namespace nox {

/// Calls a completion function and lets go of it. One that it stores for a next move stays, even when that
/// is the same function. After an error the function stays too.
inline void CallAndRelease(Callback<void()>& stored) {
    const Callback<void()> function = std::exchange(stored, nullptr);
    try {
        function();
    } catch (const ScriptError&) {
        if (!stored)
            stored = function;
        throw;
    }
}

} // namespace nox
