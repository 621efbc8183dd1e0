#include "Documents.h"
#include "app/Register.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/reflect/ClassRegistry.h"

#include <algorithm>
#include <cctype>

// Prints docs/lua-api.md, or with "definitions" or "luacheck" the other two documents.

namespace nox {

std::vector<const Class*> SortedClasses() {
    std::vector<const Class*> all = ClassRegistry::Instance().All();
    std::ranges::sort(all, {}, [](const Class* type) {
        return std::pair(type->FullName().starts_with("Engine."), type->FullName());
    });
    return all;
}

std::vector<std::string> Undescribed(const std::vector<const Class*>& all) {
    std::vector<std::string> missing;
    for (const Class* type : all) {
        if (type->About().empty())
            missing.push_back(type->FullName());
        const auto check = [&](const Method& method, std::string_view name) {
            if (std::ranges::any_of(method.overloads, [](const auto& form) { return form->about.empty(); }))
                missing.push_back(fmt::format("{}{}", type->FullName(), name));
        };
        check(type->Constructor(), "()");
        for (const auto& method : type->Methods())
            check(*method, (method->isStatic ? "." : ":") + method->name);
        for (const auto& property : type->Properties()) {
            if (property->about.empty())
                missing.push_back(fmt::format("{}.{}", type->FullName(), property->name));
        }
    }
    return missing;
}

bool IsUnaryOperator(std::string_view name) {
    return name == "__unm" || name == "__len";
}

std::vector<const Method*> ExtensionsOf(const Class& type, const std::vector<const Class*>& all) {
    std::vector<const Method*> extensions;
    for (const Class* other : all) {
        for (const auto& method : other->Methods()) {
            if (method->extends && &method->extends() == &type)
                extensions.push_back(method.get());
        }
    }
    return extensions;
}

namespace {

constexpr const char* PREFACE = R"(# The Lua API

Every class that scripts can reach, below the global `Host`. `./dev docs` makes this page from the class
descriptions; do not edit it. [games.md](games.md#lua) says how values cross, and [events.md](events.md) lists what
the host tells the scripts. An editor that runs the Lua language server completes and checks these names with
[definitions/host.lua](definitions/host.lua), made from the same descriptions: add its folder to the server's
`workspace.library`. luacheck checks them with [definitions/luacheckrc](definitions/luacheckrc).

A member that begins with the class's name is static, and one that begins with `:` or `.` belongs to an instance.
`T?` may be nil, `T[]` is a list, `{[K]: V}` is a map from K to V, `function(A, B)` is called with an A and a B,
and `[name]` may be left out. A *field* can be set in a scene file, and a clone gets it. An *event* is subscribed to
as `object:Name("+", fn)` and left with `"-"`; its text says what `fn` receives.
)";

std::string LinkTo(const Class& type) {
    std::string anchor = ReplaceAll(type.FullName(), ".", "");
    for (char& letter : anchor)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return fmt::format("[{}](#{})", type.Name(), anchor);
}

std::string Line(std::string_view signature, std::string_view note, std::string_view about) {
    return fmt::format("- `{}`{}{}{}", signature, note.empty() ? "" : fmt::format(" *{}*", note),
                       about.empty() ? "" : " ", about);
}

void AddMethod(std::vector<std::string>& lines, const std::string& name, const Method& method,
               const std::string& note = "") {
    const size_t shown = IsUnaryOperator(name) ? 1 : SIZE_MAX;
    for (const auto& overload : method.overloads) {
        const std::string results = Join(overload->ResultTypes(), ", ");
        lines.push_back(Line(name + overload->Signature(shown) + (results.empty() ? "" : " -> " + results),
                             note, overload->about));
    }
}

std::vector<std::string> MembersOf(const Class& type, const std::vector<const Class*>& all) {
    std::vector<std::string> lines;
    AddMethod(lines, type.Name(), type.Constructor());
    for (size_t i = 0; i < type.Enumerators().size(); ++i) {
        const auto& [name, value] = type.Enumerators()[i];
        lines.push_back(
            Line(fmt::format("{}.{} = {}", type.Name(), name, value), "", type.EnumeratorAbouts()[i]));
    }
    for (const auto nested : type.NestedTypes())
        lines.push_back(
            Line(fmt::format("{}.{} = Host.{}", type.Name(), nested().Name(), nested().FullName()), "",
                 nested().About()));
    for (const auto& property : type.Properties()) {
        const char* note = property->isField ? "field" : property->isWritable ? "" : "read only";
        lines.push_back(Line(fmt::format("{}.{}: {}", property->isStatic ? type.Name() : "", property->name,
                                         property->TypeName()),
                             note, property->about));
    }
    for (const auto& method : type.Methods()) {
        if (method->name.starts_with("__"))
            AddMethod(lines, method->name, *method, "operator");
        else if (method->extends)
            AddMethod(lines, ':' + method->name, *method, "a method of every " + method->extends().Name());
        else
            AddMethod(lines, method->isStatic ? method->fullName : ':' + method->name, *method,
                      method->isEvent ? "event" : "");
    }
    for (const Method* method : ExtensionsOf(type, all))
        AddMethod(lines, ':' + method->name, *method);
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

} // namespace

void PrintReference(const std::vector<const Class*>& all) {
    fmt::print("{}", PREFACE);
    PrintIndex(all, false);
    PrintIndex(all, true);
    for (const Class* type : all) {
        fmt::print("\n## {}\n\n{}\n", type->FullName(), type->About());
        if (type->Base() && type->Base()->Base())
            fmt::print("\nAlso has the members of {}.\n", LinkTo(*type->Base()));
        if (const std::vector<std::string> members = MembersOf(*type, all); !members.empty())
            fmt::print("\n{}\n", Join(members, "\n"));
    }
}

} // namespace nox

int main(int argc, char** argv) {
    const std::string_view document = argc > 1 ? argv[1] : "";
    if (argc > 2 || !(document.empty() || document == "definitions" || document == "luacheck")) {
        nox::Log::Error("usage: nox_api [definitions | luacheck]");
        return 2;
    }
    try {
        const nox::ServiceScope services;
        nox::RegisterEverything();
        const std::vector<const nox::Class*> all = nox::SortedClasses();
        if (document.empty())
            nox::PrintReference(all);
        else if (document == "definitions")
            nox::PrintDefinitions(all);
        else
            nox::PrintCheckerGlobals(all);
        if (const std::vector<std::string> missing = nox::Undescribed(all); !missing.empty()) {
            nox::Log::Error(fmt::format("these have no text; .About(\"...\") says what each does:\n  {}",
                                        nox::Join(missing, "\n  ")));
            return 1;
        }
    } catch (const std::exception& error) {
        nox::Log::Error(error.what());
        return 1;
    }
}
