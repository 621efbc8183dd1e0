/*
 * Each registered class is turned into Lua chunks that call its constructor, methods and
 * properties with useless values. The C++ side writes the chunks from the reflection data; the Lua
 * side, loaded as main.lua, finds the class under Host, makes an instance where one is needed and
 * does the calls. An error is fine as long as its message holds the member's full name followed by
 * a colon; otherwise the chunk itself fails. For a method with one form of two parameters that
 * makes 1 bare call, 17 odd values with two counts of arguments, and 4 fitting sets, 39 in all,
 * and an instance method gets each of them with and without self.
 */
#include "engine/lua/Chunk.h"
#include "engine/reflect/Class.h"
#include "engine/reflect/ClassRegistry.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

// In `main`, so that it is still there after a member has restarted Lua.
constexpr const char* ABUSE = R"lua(
require('testing')

local function try(make, ...)
    local ok, value = pcall(make, ...)
    return ok and value or nil
end

local function classNamed(name, within)
    for key, value in next, within do
        local found = key == name and value or type(value) == 'table' and classNamed(name, value)
        if found then return found end
    end
end

local function instanceOf(name)
    local class = classNamed(name, Host)
    if not class then return nil end
    return try(function() return E.SceneObject():AddComponent(class) end)
        or class.Instance or try(class) or try(class, 0, 0, 0, 0)
end

local function oddValues()
    local dead = E.SceneObject()
    E.SceneObject.Destroy(dead)
    return table.pack(nil, true, -1, 0, 0/0, 1e300, '', 'x', {}, {{}}, function() end, io.stdout,
                      coroutine.create(print), dead, E.SceneObject(), E.Vector3(), Host.LuaManager)
end

-- Of the right type, so that the call gets past the binding, but of no use.
local function fitting(typeName, number)
    local plain = {boolean = true, integer = number // 1 == number and number or 0, number = number, string = 'x'}
    typeName = typeName:gsub('%?$', '')
    if typeName:find('^function') then return function() end end
    if typeName:find('[%]}]$') then return {} end
    return plain[typeName] or instanceOf(typeName) or 0
end

local function expectSound(fullName, action, ...)
    local ok, message = pcall(action, ...)
    if not ok and not message:find(fullName .. ':', 1, true) then
        error('the error does not name ' .. fullName .. ': ' .. message)
    end
end

function abuseMethod(className, name, fullName, isStatic, forms)
    local class = classNamed(className, Host)
    local function call(...)
        local self = isStatic and class or instanceOf(className)
        if not self then return end
        local method = name == '' and class or self[name]
        expectSound(fullName, method, ...)
        if not isStatic then expectSound(fullName, method, self, ...) end
    end
    call()
    for _, types in ipairs(forms) do
        local odd = oddValues()
        for i = 1, odd.n do
            local arguments = {}
            for n = 1, #types + 1 do arguments[n] = odd[i] end
            call(table.unpack(arguments, 1, #types))
            call(table.unpack(arguments, 1, #types + 1))
        end
        for _, number in ipairs({-1, 0, 1, 0/0}) do
            local arguments = {}
            for n, typeName in ipairs(types) do arguments[n] = fitting(typeName, number) end
            call(table.unpack(arguments, 1, #types))
        end
    end
end

function abuseProperty(className, name, fullName, isStatic, typeName)
    local values = oddValues()
    values[values.n + 1] = fitting(typeName, 1)
    for i = 1, values.n + 1 do
        local self = isStatic and classNamed(className, Host) or instanceOf(className)
        if not self then return end
        expectSound(fullName, function() self[name] = values[i] end)
        expectSound(fullName, function() return self[name] end)
    end
end
)lua";

// Gives the first four arguments of both Lua functions; fmt writes the flag as true or false,
// which Lua reads as it stands.
std::string NamesOf(const Class& owner, const Member& member) {
    return fmt::format("'{}', '{}', '{}', {}", owner.Name(), member.name, member.fullName, member.isStatic);
}

// Writes the parameter types as nested Lua tables, one for each overload: a form with an integer
// and one with a number become {'integer',},{'number',}, where Lua allows the trailing commas. A
// method that extends another class is looked up on that class, not on its owner.
std::string AbuseOf(const Class& owner, const Method& method) {
    std::string forms;
    for (const auto& overload : method.overloads) {
        forms += '{';
        for (const Parameter& parameter : overload->parameters)
            forms += ChunkText(parameter.typeName()) + ',';
        forms += "},";
    }
    return fmt::format("abuseMethod({}, {{{}}})", NamesOf(method.extends ? method.extends() : owner, method),
                       forms);
}

std::vector<std::string> AbusesOf(const Class& owner) {
    // The constructor goes the same way as a method; where the name is empty, the Lua side calls
    // the class itself.
    std::vector<std::string> chunks = {AbuseOf(owner, owner.Constructor())};
    for (const auto& method : owner.Methods()) {
        if (!method->name.starts_with("__"))
            chunks.push_back(AbuseOf(owner, *method));
    }
    for (const auto& property : owner.Properties())
        chunks.push_back(
            fmt::format("abuseProperty({}, {})", NamesOf(owner, *property), ChunkText(property->TypeName())));
    return chunks;
}

// Guards every class, present and future, against a script that crashes the process.
TEST(EveryMemberTest, SurvivesOddArgumentsOrNamesItselfInTheError) {
    // Declared before the game, it is destroyed after it.
    const TempWorkingFolder scratch;

    TestGame game({{"content/src/main.lua", ABUSE}}, Probe::Options());
    // The loop walks a vector of its own, so a chunk or a restart that alters the registry's list
    // cannot invalidate it.
    for (const Class* owner : std::vector(ClassRegistry::Instance().All())) {
        for (const std::string& chunk : AbusesOf(*owner))
            EXPECT_EQ(game.ErrorOf(chunk), "") << chunk;
        // Work that the calls put off to a later frame gets its chance to fail while the chunks'
        // objects still exist. The restart then keeps one class's leftovers away from the next.
        game.Step(2);
        game.Restart();
    }
    // Odd arguments may well have logged errors; they are dropped, since the test judges what
    // ErrorOf returned.
    game.TakeErrors();
}

} // namespace
} // namespace nox::test
