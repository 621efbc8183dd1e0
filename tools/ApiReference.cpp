#include "app/Register.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/reflect/Class.h"
#include "engine/reflect/ClassRegistry.h"

#include <algorithm>
#include <cctype>

// Prints docs/lua-api.md.

namespace nox {
namespace {

constexpr const char* PREFACE = R"(# The Lua API

Every class that scripts can reach, below the global `Host`. `./dev docs` makes this page from the class
descriptions; do not edit it. [games.md](games.md#lua) says how values cross, [events.md](events.md) lists what the
host tells the scripts, and the header of each class in `src/` says what its members do.

A member that begins with the class's name is static, and one that begins with `:` or `.` belongs to an instance.
`T?` may be nil, `T[]` is a list, and `[name]` may be left out. A *field* can be set in a scene file, and a clone
gets it.
)";

std::string LinkTo(const Class& type) {
    std::string anchor = ReplaceAll(type.FullName(), ".", "");
    for (char& letter : anchor)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return fmt::format("[{}](#{})", type.Name(), anchor);
}

void AddMethod(std::vector<std::string>& lines, const std::string& name, const Method& method,
               const std::string& note = "") {
    for (const auto& overload : method.overloads) {
        const std::string results = Join(overload->ResultTypes(), ", ");
        lines.push_back(name + overload->Signature() + (results.empty() ? "" : " -> " + results) + note);
    }
}

std::vector<std::string> MembersOf(const Class& type, const std::vector<const Class*>& all) {
    std::vector<std::string> lines;
    AddMethod(lines, type.Name(), type.Constructor());
    for (const auto& [name, value] : type.Enumerators())
        lines.push_back(fmt::format("{}.{} = {}", type.Name(), name, value));
    for (const auto nested : type.NestedTypes())
        lines.push_back(fmt::format("{}.{} = Host.{}", type.Name(), nested().Name(), nested().FullName()));
    for (const auto& property : type.Properties()) {
        const char* note = property->isField ? "  -- field" : property->isWritable ? "" : "  -- read only";
        lines.push_back(fmt::format("{}.{}: {}{}", property->isStatic ? type.Name() : "", property->name,
                                    property->TypeName(), note));
    }
    for (const auto& method : type.Methods()) {
        if (method->name.starts_with("__"))
            AddMethod(lines, method->name, *method, "  -- operator");
        else if (method->extends)
            AddMethod(lines, ':' + method->name, *method,
                      "  -- a method of every " + method->extends().Name());
        else
            AddMethod(lines, method->isStatic ? method->fullName : ':' + method->name, *method,
                      method->isEvent ? R"(  -- event: "+" or "-")" : "");
    }
    for (const Class* other : all) {
        for (const auto& method : other->Methods()) {
            if (method->extends && &method->extends() == &type)
                AddMethod(lines, ':' + method->name, *method);
        }
    }
    return lines;
}

void PrintIndex(const std::vector<const Class*>& all, bool isEngine) {
    std::vector<std::string> links;
    for (const Class* type : all) {
        if (type->FullName().starts_with("Engine.") == isEngine)
            links.push_back(LinkTo(*type));
    }
    fmt::print("\n**{}:**\n{}\n", isEngine ? "Host.Engine" : "Host", Join(links, ",\n"));
}

void PrintReference() {
    const ServiceScope services;
    RegisterEverything();
    std::vector<const Class*> all = ClassRegistry::Instance().All();
    std::ranges::sort(all, {}, [](const Class* type) {
        return std::pair(type->FullName().starts_with("Engine."), type->FullName());
    });

    fmt::print("{}", PREFACE);
    PrintIndex(all, false);
    PrintIndex(all, true);
    for (const Class* type : all) {
        fmt::print("\n## {}\n", type->FullName());
        if (type->Base() && type->Base()->Base())
            fmt::print("\nAlso has the members of {}.\n", LinkTo(*type->Base()));
        if (const std::vector<std::string> members = MembersOf(*type, all); !members.empty())
            fmt::print("\n```\n{}\n```\n", Join(members, "\n"));
    }
}

} // namespace
} // namespace nox

int main() {
    try {
        nox::PrintReference();
    } catch (const std::exception& error) {
        nox::Log::Error(error.what());
        return 1;
    }
}
