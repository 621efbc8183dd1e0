/*
 * Keeps one lookup table for both spellings of a class name and a list in the order of adding; it
 * stores addresses, so a description must outlive the registry's use of it.
 */
#include "engine/reflect/ClassRegistry.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/reflect/Class.h"

namespace nox {

ClassRegistry& ClassRegistry::Instance() {
    return Service<ClassRegistry>();
}

void ClassRegistry::Add(const Class& description) {
    if (!_byName.emplace(description.Name(), &description).second)
        throw Error("two classes are named {}", description.Name());
    // A full name equal to the short one adds nothing here: emplace keeps the entry just made.
    _byName.emplace(description.FullName(), &description);
    _classes.push_back(&description);
}

const Class* ClassRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

} // namespace nox
