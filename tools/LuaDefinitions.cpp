#include "Documents.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/reflect/HostTypes.h"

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

---A map of the host, such as `TreeViewControl.Data`: the object's own map, indexed, assigned, counted with `#` and
---walked with `pairs` in its own order. It is not a table: `next` and `rawget` refuse it.
---@class Engine.Map<K, V>: { [K]: V }
---@operator len: integer

---A map of the host that scripts read but do not change: a view that follows the object's own map, or a copy.
---Writing into it is an error.
---@class Engine.MapView<K, V>: { [K]: V }
---@operator len: integer
)";

/// The globals of the scripts themselves that the host reads or calls, for the checker too.
constexpr std::array SCRIPT_GLOBALS = {"nox",           "__G__TRACKBACK__", "UiManager",   "ObjectPool",
                                       "AddrHotUpdate", "HotFixManager",    "LuaJobResult"};

constexpr const char* SCRIPT_DEFINITIONS = R"(
-- What the game defines and the host calls: docs/events.md lists the events, and docs/drawing.md the calls of
-- the bound objects and views.

---The game's table of the functions that the host calls.
nox = {}

---Called each frame, once the scene has a ScheduleManager, and in a worker state at each tick.
---@param dt number The frame's time in seconds.
function nox.update(dt) end

---Called each fixed step, once the scene has a ScheduleManager.
---@param dt number The fixed step in seconds.
function nox.fixedUpdate(dt) end

---Called for each event that docs/events.md lists.
---@param name string The event, such as "evt_onApplicationPause".
---@param argument? any A text, a boolean or a table, for the events that have one.
function nox.emit(name, argument) end

---Calls the method name of the Lua object bound to ObjectPool.curObj, with the argument slots arg1 to argCount.
---@param name string
---@param argCount integer
function nox.invokePool(name, argCount) end

---Calls the method name of the view bound to UiManager.curUi.
---@param name string
function nox.invokeUi(name) end

---Called, where the game defines it, with the text of each script error that the host contains.
---@param text string The error and its traceback.
function __G__TRACKBACK__(text) end

---The game's table of views: the host writes the keys below before a call of nox.invokeUi or of a method of it.
UiManager = {}
---The view that the call is about.
---@type Engine.SceneObject?
UiManager.curUi = nil
---The Lua class of the view being bound.
---@type string?
UiManager.clsName = nil
---An object handed over before bindObjToUi.
---@type Engine.SceneObject?
UiManager._bindObj = nil
---The button or toggle that a click came from.
---@type Engine.SceneObject?
UiManager.target = nil

---Called on the first frame of a GameScene, and by GameScene:LoadSceneLogic.
---@param name string
function UiManager:showScene(name) end

---Called for a click that a UiView or LuaComponent passes on: "buy;3" on a UiView's OnLuaClick comes as "buy",
---"3"; a toggle's state comes second.
---@param name string
---@param ... string|boolean
function UiManager:onLuaClick(name, ...) end

---Called by a LuaComponent at its creation, with its luaName.
---@param name string
function UiManager:bindCurUi(name) end

---Called by a LuaComponent at its creation.
function UiManager:onAwake() end

---Called by a LuaComponent at its start.
function UiManager:onStart() end

---Called by a LuaComponent when it is destroyed.
function UiManager:onDestroy() end

---The game's table of bound objects: the host writes the keys below, and the argument slots arg0, arg1 and on,
---before a call of nox.invokePool or of a method of it.
ObjectPool = {}
---The object that the call is about.
---@type Engine.SceneObject?
ObjectPool.curObj = nil
---The Lua class of the object being bound.
---@type string?
ObjectPool.clsName = nil
---An object handed over before bindObjToUi.
---@type Engine.SceneObject?
ObjectPool._bindObj = nil
---The argument slots, which LuaManager.PushLuaArg writes: before a call of nox.invokePool(name, argCount), arg1 to
---argCount hold the call's arguments, and a call of more than ten goes on past arg10.
---@type any
ObjectPool.arg0 = nil
---@type any
ObjectPool.arg1 = nil
---@type any
ObjectPool.arg2 = nil
---@type any
ObjectPool.arg3 = nil
---@type any
ObjectPool.arg4 = nil
---@type any
ObjectPool.arg5 = nil
---@type any
ObjectPool.arg6 = nil
---@type any
ObjectPool.arg7 = nil
---@type any
ObjectPool.arg8 = nil
---@type any
ObjectPool.arg9 = nil
---@type any
ObjectPool.arg10 = nil

---Called by an I18N at its creation without a text, and by I18N:UpdateI18n with its label's first text.
---@param text? string
function ObjectPool:onI18n(text) end

---Called by an I18Img whose autoSize is false, with its sprite's key.
---@param key string
function ObjectPool:onI18Img(key) end

---Called by an I18Img whose autoSize is true, with its sprite's key.
---@param key string
function ObjectPool:onI18ImgAS(key) end

---The game's table of its update, where the game has one: the host calls it before it requires main again.
AddrHotUpdate = {}

---Unloads the game's modules, so that requiring main runs it anew.
function AddrHotUpdate:unLoadPakage() end

---The module HotFixManager's table, for LuaManager:InitHotFixLua.
HotFixManager = {}

---Called by LuaManager:InitHotFixLua after it requires HotFixManager.
function HotFixManager:starHotfix() end

---In a worker state: a chunk that the host runs in the main state after the tick, and then empties.
---@type string?
LuaJobResult = nil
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
/// "table<string, Engine.Vector3[]>", or with `map` "Engine.MapView<string, Engine.Vector3[]>".
class TypeReader {
public:
    TypeReader(std::string_view text, const std::map<std::string, const Class*>& byName, std::string_view map)
        : _text(text), _byName(byName), _map(map) {}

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
            return fmt::format("{}<{}, {}>", _map, key, value);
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
    /// What a map is: "table" for one that scripts hand in.
    std::string_view _map;
};

/// Whether the text names `name` as a whole word.
bool Names(std::string_view text, std::string_view name) {
    const auto isNamePart = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; };
    for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !isNamePart(text[at - 1])) && (end == text.size() || !isNamePart(text[end])))
            return true;
    }
    return false;
}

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
        fmt::print("{}", SCRIPT_DEFINITIONS);
    }

private:
    /// A map is a table where scripts hand one in, and a view where the host answers one.
    std::string Type(std::string_view name, std::string_view map = "table") const {
        return TypeReader(name, _byName, map).Read();
    }

    std::string ResultType(std::string_view name) const { return Type(name, "Engine.MapView"); }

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

    static bool IsClass(const Parameter& parameter) { return parameter.typeName == &LuaType<Class>::Name; }

    /// With `named`, a parameter that takes a class takes the name or the class table of that one.
    std::string Parameters(const Overload& overload, bool isEvent, const Class* named = nullptr) const {
        std::vector<std::string> parameters;
        for (const Parameter& parameter : overload.parameters) {
            std::string type =
                isEvent && parameter.name == "operation" ? R"("+"|"-")" : Type(parameter.typeName());
            if (named && IsClass(parameter))
                type = fmt::format("\"{}\"|{}", named->Name(), named->FullName());
            parameters.push_back(fmt::format("{}{}: {}", ParameterName(parameter.name),
                                             parameter.hasDefault ? "?" : "", type));
        }
        return Join(parameters, ", ");
    }

    std::string Results(const Overload& overload) const {
        std::vector<std::string> results;
        for (const std::string& result : overload.ResultTypes())
            results.push_back(ResultType(result));
        return results.empty() ? "" : ": " + Join(results, ", ");
    }

    /// The class that the answer of a form with a class parameter is of, such as Component for
    /// GetComponent(type); null for other forms.
    const Class* AnsweredBase(const Overload& overload) const {
        if (std::ranges::none_of(overload.parameters, IsClass))
            return nullptr;
        const std::string results = Join(overload.ResultTypes(), ", ");
        for (const Class* type : _all) {
            if (type->Base() && type->IsObject() && Names(results, type->Name()))
                return type;
        }
        return nullptr;
    }

    /// A form for each class below the answered one, so that the class named types the answer:
    /// GetComponent("Label") answers an Engine.Label?.
    void PrintClassOverloads(const std::string& self, const Overload& overload) const {
        const Class* base = AnsweredBase(overload);
        if (!base)
            return;
        for (const Class* type : _all) {
            if (!type->IsA(*base))
                continue;
            const std::string parameters = Parameters(overload, false, type);
            std::vector<std::string> results;
            for (const std::string& result : overload.ResultTypes())
                results.push_back(ResultType(ReplaceAll(result, base->Name(), type->Name())));
            PrintOverload(self, parameters, ": " + Join(results, ", "));
        }
    }

    static void PrintOverload(const std::string& self, const std::string& parameters,
                              const std::string& results) {
        fmt::print("---@overload fun({}{}{}){}\n", self, self.empty() || parameters.empty() ? "" : ", ",
                   parameters, results);
    }

    void PrintClass(const Class& type) const {
        fmt::print("\n");
        PrintText(type.About());
        fmt::print("---@class {}{}\n", type.FullName(), type.Base() ? ": " + type.Base()->FullName() : "");
        for (const auto& property : type.Properties()) {
            // Scripts change a map that they may assign, in place; any other is a view.
            fmt::print("---@field {} {} {}{}\n", property->name,
                       Type(property->TypeName(), property->isWritable ? "Engine.Map" : "Engine.MapView"),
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
                const bool isUnary = IsUnaryOperator(method->name);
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
            fmt::print("---@return {}\n", ResultType(result));
        const std::string self = method.isStatic ? "" : fmt::format("self: {}", owner.FullName());
        PrintClassOverloads(self, first);
        for (size_t i = 1; i < method.overloads.size(); ++i) {
            const Overload& other = *method.overloads[i];
            PrintOverload(self, Parameters(other, method.isEvent), Results(other));
            PrintClassOverloads(self, other);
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
    std::vector<std::string> scriptGlobals;
    for (const char* name : SCRIPT_GLOBALS)
        scriptGlobals.push_back(fmt::format("\"{}\"", name));
    fmt::print(
        R"(-- `./dev docs` makes this from the class descriptions; do not edit it. It checks a game's scripts:
-- luacheck --config docs/definitions/luacheckrc GAME/content/src
-- The standard "host" has the names below Host, which scripts read, and the globals that the game defines for
-- the host to read or call.
stds.host = {{
    globals = {{{}}},
    read_globals = {{Host = {}}},
}}
std = "lua54+host"
)",
        Join(scriptGlobals, ", "), host.Text(1));
}

} // namespace nox
