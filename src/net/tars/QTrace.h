#pragma once

#include "net/tars/TarsKinds.h"

#include <fmt/core.h>

#include <cassert>

namespace nox {

/// The codec's lines in the `DebugTrace`.
class QTrace {
public:
    /// After the time of day.
    static void Trace(std::string_view value);

    /// Without the time.
    template <class T>
    static void Trace(std::string_view value, const T& arg) {
        Write(fmt::format("{}{}", value, arg));
    }

    /// Traces a dump of the bytes, and answers it.
    static std::string Trace(const ByteArray& value);

    template <MapKind Map>
    static void Trace(const Map& dict) {
        std::string text = " Dictionary: ";
        for (const auto& [key, value] : dict)
            text += fmt::format("{}\t\t{}\r\n", key, value);
        Trace(text);
    }

    template <ListKind List>
    static void Trace(const List& list) {
        std::string text = " List: ";
        for (const auto& element : list)
            text += fmt::format("{}\r\n", element);
        Trace(text);
    }

    /// Runs `action`. What it throws is traced as "`type` `step` Exception: " and its message, and passed on.
    template <class Action>
    static decltype(auto) OnFailure(std::string_view type, std::string_view step, const Action& action) {
        try {
            return action();
        } catch (const std::exception& error) {
            Trace(fmt::format("{} {} Exception: {}", type, step, error.what()));
            throw;
        }
    }

    static void Assert([[maybe_unused]] bool condition) { assert(condition); }

    /// The bytes as they would stand in source code. Nothing is traced.
    static std::string Output(const ByteArray& value);

private:
    static void Write(std::string_view line);
};

} // namespace nox
