#include "Documents.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/core.h>

namespace nox {
namespace {

constexpr const char* DEFINITIONS_PREFACE = R"(---@meta
-- `./dev docs` makes this file from the class descriptions; do not edit it. docs/lua-api.md says the same.

---Everything that the host gives scripts; the engine's own types are below `Host.Engine`.
Host = {}
)";

bool IsKeyword(std::string_view name) {
    static constexpr std::array KEYWORDS = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    return std::ranges::find(KEYWORDS, name) != KEYWORDS.end();
}

std::string ParameterName(const std::string& name) {
    return IsKeyword(name) ? name + '_' : name;
}

/// Turns the type names of the reference, "function(SceneObject?, integer)?" and "{[string]: Vector3[]}",
/// into the language server's, "(fun(arg1: Engine.SceneObject?, arg2: integer))?" and
/// "table<string, Engine.Vector3[]>".
class TypeReader {
public:
    TypeReader(std::string_view text, const std::map<std::string, const Class*>& byName)
        : _text(text), _byName(byName) {}

    std::string Read() {
        std::string type = Primary();
        for (;;) {
            const bool isCompound = type.starts_with("fun(") || type.ends_with('?');
            if (Take("?"))
                type = (type.starts_with("fun(") ? '(' + type + ')' : type) + '?';
            else if (Take("[]"))
                type = (isCompound ? '(' + type + ')' : type) + "[]";
            else
                return type;
        }
    }

private:
    std::string Primary() {
        if (Take("function(")) {
            std::vector<std::string> parameters;
            while (!Take(")")) {
                Take(", ");
                parameters.push_back(fmt::format("arg{}: {}", parameters.size() + 1, Read()));
            }
            return "fun(" + Join(parameters, ", ") + ')';
        }
        if (Take("{[")) {
            const std::string key = Read();
            Expect("]: ");
            const std::string value = Read();
            Expect("}");
            return fmt::format("table<{}, {}>", key, value);
        }
        const size_t end = _text.find_first_of("?[]{}(), ", _at);
        const std::string name(_text.substr(_at, end - _at));
        _at = end == _text.npos ? _text.size() : end;
        const auto found = _byName.find(name);
        return found == _byName.end() ? name : found->second->FullName();
    }

    bool Take(std::string_view token) {
        if (!_text.substr(_at).starts_with(token))
            return false;
        _at += token.size();
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token))
            throw Error("\"{}\" expected at {} of the type \"{}\"", token, _at, _text);
    }

    std::string_view _text;
    size_t _at = 0;
    const std::map<std::string, const Class*>& _byName;
};

class DefinitionWriter {
public:
    explicit DefinitionWriter(const std::vector<const Class*>& all) : _all(all) {
        for (const Class* type : all) {
            if (!_byName.emplace(type->Name(), type).second)
                throw Error("two classes are called {}, so a type name cannot say which", type->Name());
        }
    }

    void Print() {
        fmt::print("{}", DEFINITIONS_PREFACE);
        PrintNamespaces();
        for (const Class* type : _all) {
            if (type->Enumerators().empty() || type->IsObject() || !type->Properties().empty())
                PrintClass(*type);
            else
                PrintEnumeration(*type);
        }
    }

private:
    std::string Type(std::string_view name) const { return TypeReader(name, _byName).Read(); }

    static std::string PathOf(const Class& type) { return "Host." + type.FullName(); }

    static void PrintText(std::string_view text) {
        for (const std::string& line : Split(text, '\n'))
            fmt::print("---{}\n", line);
    }

    /// The tables of namespaces that are not classes themselves: "Host.Engine".
    void PrintNamespaces() const {
        std::set<std::string> printed;
        for (const Class* type : _all) {
            std::string path = "Host";
            const std::vector<std::string> parts = Split(type->FullName(), '.');
            for (size_t i = 0; i + 1 < parts.size(); ++i) {
                path += '.' + parts[i];
                if (!_byName.contains(parts[i]) && printed.insert(path).second)
                    fmt::print("\n{} = {{}}\n", path);
            }
        }
    }

    std::string Parameters(const Overload& overload, bool isEvent) const {
        std::vector<std::string> parameters;
        for (const Parameter& parameter : overload.parameters) {
            const std::string type =
                isEvent && parameter.name == "operation" ? R"("+"|"-")" : Type(parameter.typeName());
            parameters.push_back(fmt::format("{}{}: {}", ParameterName(parameter.name),
                                             parameter.hasDefault ? "?" : "", type));
        }
        return Join(parameters, ", ");
    }

    std::string Results(const Overload& overload) const {
        std::vector<std::string> results;
        for (const std::string& result : overload.ResultTypes())
            results.push_back(Type(result));
        return results.empty() ? "" : ": " + Join(results, ", ");
    }

    void PrintClass(const Class& type) const {
        fmt::print("\n");
        PrintText(type.About());
        fmt::print("---@class {}{}\n", type.FullName(), type.Base() ? ": " + type.Base()->FullName() : "");
        for (const auto& property : type.Properties()) {
            fmt::print("---@field {} {} {}{}\n", property->name, Type(property->TypeName()),
                       property->isWritable ? "" : "Read only. ", property->about);
        }
        for (const auto& method : type.Methods()) {
            static constexpr std::array OPERATORS = {"add", "sub", "mul",    "div",
                                                     "mod", "unm", "concat", "len"};
            const std::string name = method->name.substr(2);
            if (!method->name.starts_with("__") || std::ranges::find(OPERATORS, name) == OPERATORS.end())
                continue;
            for (const auto& overload : method->overloads) {
                // The language server names only the right operand, and Lua hands unary ones theirs twice.
                const auto& operands = overload->parameters;
                if (Type(operands[0].typeName()) != type.FullName())
                    continue;
                const bool isUnary = name == "unm" || name == "len";
                const std::string right = isUnary ? "" : '(' + Type(operands[1].typeName()) + ')';
                fmt::print("---@operator {}{}{}\n", name, right, Results(*overload));
            }
        }
        for (const auto& overload : type.Constructor().overloads)
            fmt::print("---@overload fun({}){}\n", Parameters(*overload, false), Results(*overload));
        fmt::print("{} = {{}}\n", PathOf(type));
        for (const Class* owner = &type; owner; owner = owner->Base()) {
            for (const auto nested : owner->NestedTypes())
                fmt::print("{}.{} = {}\n", PathOf(type), nested().Name(), PathOf(nested()));
        }
        for (const auto& method : type.Methods()) {
            if (!method->name.starts_with("__") && !method->extends)
                PrintMethod(type, *method);
        }
        for (const Method* method : ExtensionsOf(type, _all))
            PrintMethod(type, *method);
    }

    void PrintMethod(const Class& owner, const Method& method) const {
        const Overload& first = *method.overloads.front();
        fmt::print("\n");
        PrintText(first.about);
        for (const Parameter& parameter : first.parameters) {
            const std::string type =
                method.isEvent && parameter.name == "operation" ? R"("+"|"-")" : Type(parameter.typeName());
            fmt::print("---@param {}{} {}\n", ParameterName(parameter.name), parameter.hasDefault ? "?" : "",
                       type);
        }
        for (const std::string& result : first.ResultTypes())
            fmt::print("---@return {}\n", Type(result));
        const std::string self = method.isStatic ? "" : fmt::format("self: {}", owner.FullName());
        for (size_t i = 1; i < method.overloads.size(); ++i) {
            const Overload& other = *method.overloads[i];
            const std::string parameters = Parameters(other, method.isEvent);
            fmt::print("---@overload fun({}{}{}){}\n", self, self.empty() || parameters.empty() ? "" : ", ",
                       parameters, Results(other));
        }
        std::vector<std::string> names;
        for (const Parameter& parameter : first.parameters)
            names.push_back(ParameterName(parameter.name));
        fmt::print("function {}{}{}({}) end\n", PathOf(owner), method.isStatic ? '.' : ':', method.name,
                   Join(names, ", "));
    }

    void PrintEnumeration(const Class& type) const {
        fmt::print("\n");
        PrintText(type.About());
        fmt::print("---@enum {}\n{} = {{\n", type.FullName(), PathOf(type));
        for (size_t i = 0; i < type.Enumerators().size(); ++i) {
            if (const std::string& about = type.EnumeratorAbouts()[i]; !about.empty())
                fmt::print("    ---{}\n", about);
            fmt::print("    {} = {},\n", type.Enumerators()[i].first, type.Enumerators()[i].second);
        }
        fmt::print("}}\n");
    }

    const std::vector<const Class*>& _all;
    std::map<std::string, const Class*> _byName;
};

/// A table of luacheck's field definitions.
struct CheckedTable {
    std::map<std::string, CheckedTable> fields;
    bool isWritable = false;
    /// Any field of it may be read: it is a value, not a class table.
    bool isOpen = false;

    std::string Text(int depth) const {
        std::vector<std::string> parts;
        if (isWritable)
            parts.emplace_back("read_only = false");
        if (isOpen)
            parts.emplace_back("other_fields = true");
        if (!fields.empty()) {
            const std::string indent(4 * (depth + 1), ' ');
            std::vector<std::string> lines;
            for (const auto& [name, field] : fields)
                lines.push_back(fmt::format("{}{} = {}", indent, name, field.Text(depth + 1)));
            parts.push_back(
                fmt::format("fields = {{\n{},\n{}}}", Join(lines, ",\n"), std::string(4 * depth, ' ')));
        }
        return "{" + Join(parts, ", ") + "}";
    }
};

void AddStatics(CheckedTable& table, const Class& type) {
    if (type.Base())
        AddStatics(table, *type.Base());
    for (const auto& method : type.Methods()) {
        if (method->isStatic && !method->name.starts_with("__"))
            table.fields[method->name];
    }
    for (const auto& property : type.Properties()) {
        if (property->isStatic) {
            CheckedTable& field = table.fields[property->name];
            field.isWritable = property->isWritable;
            field.isOpen = true;
        }
    }
    for (const auto& [name, value] : type.Enumerators())
        table.fields[name];
    for (const auto nested : type.NestedTypes())
        AddStatics(table.fields[nested().Name()], nested());
}

} // namespace

void PrintDefinitions(const std::vector<const Class*>& all) {
    DefinitionWriter(all).Print();
}

void PrintCheckerGlobals(const std::vector<const Class*>& all) {
    CheckedTable host;
    for (const Class* type : all) {
        CheckedTable* table = &host;
        for (const std::string& part : Split(type->FullName(), '.'))
            table = &table->fields[part];
        AddStatics(*table, *type);
    }
    fmt::print("-- `./dev check` makes this from the class descriptions.\nstds.host = {{read_globals = "
               "{{Host = {}}}}}\n",
               host.Text(0));
}

} // namespace nox
