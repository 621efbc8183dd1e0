#pragma once

#include "engine/reflect/Class.h"

#include <string>
#include <vector>

// What `nox_api` prints: docs/lua-api.md, the editor's definitions and the checker's globals, each from the
// class descriptions of every registered class.

namespace nox {

/// The classes below `Host` first, then those below `Host.Engine`, each group by full name.
std::vector<const Class*> SortedClasses();

/// "Engine.Event:Invoke" for each class or member whose description has no text; an enumerator needs none.
std::vector<std::string> Undescribed(const std::vector<const Class*>& all);

/// Whether the operator method takes one operand, which Lua hands it twice.
bool IsUnaryOperator(std::string_view name);

/// The extension methods that other classes give `type`.
std::vector<const Method*> ExtensionsOf(const Class& type, const std::vector<const Class*>& all);

void PrintReference(const std::vector<const Class*>& all);
/// In the annotation format of the Lua language server.
void PrintDefinitions(const std::vector<const Class*>& all);
/// A luacheck configuration that defines the standard "host", and uses it: every class table below `Host`
/// with its static members, and nothing more, as read-only globals, and the scripts' own globals that the
/// host uses.
void PrintCheckerGlobals(const std::vector<const Class*>& all);

} // namespace nox
