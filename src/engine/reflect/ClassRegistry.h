#pragma once

#include "engine/base/Text.h"
#include "engine/reflect/Described.h"

#include <string_view>
#include <vector>

namespace nox {

/// The classes that scripts and scene files can name. Each folder adds its own in one function.
class ClassRegistry {
public:
    static ClassRegistry& Instance();

    template <class... Types>
    void Add() {
        (Add(ClassOf<Types>()), ...);
    }
    void Add(const Class& description);

    /// By its name, with or without the namespace; null when there is none.
    const Class* Find(std::string_view name) const;

    const std::vector<const Class*>& All() const { return _classes; }

private:
    std::vector<const Class*> _classes;
    TextMap<const Class*> _byName;
};

} // namespace nox
