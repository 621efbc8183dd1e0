/*
 * Describes a component, its enumeration and its link structure to the reflection, and lets
 * scripts follow the component's lifecycle. A game started with the options given here adds these
 * types to the registry through `prepare`. Each lifecycle callback then goes through Report to one
 * Lua function.
 */
#include "support/Probe.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "scripting/LuaManager.h"

namespace nox::test {

NOX_DESCRIBE(Mood, "Test.Probe.Mood") {
    c.Enumerator("Calm", Mood::Calm);
    c.Enumerator("Angry", Mood::Angry);
}

NOX_DESCRIBE(Link, "Test.Link") {
    c.Field("label", &Link::label);
    c.Field("target", &Link::target);
}

NOX_DESCRIBE(Probe, "Test.Probe") {
    const auto add = [](Probe& self, int amount) { return self.count += amount; };
    c.Field("count", &Probe::count);
    c.Field("mood", &Probe::mood);
    c.Field("tint", &Probe::tint);
    c.Field("peer", &Probe::peer);
    c.Field("links", &Probe::links);
    c.Field("asset", &Probe::asset);
    c.Field("changed", &Probe::changed);
    c.Subscription("Changed", &Probe::changed);
    c.Method("Add(amount)", add, 1);
    // The overloads share a name but return different texts, so the result tells which one the
    // arguments selected.
    c.Static("Kind(value)", [](int) { return std::string("integer"); });
    c.Static("Kind(value)", [](float) { return std::string("number"); });
    c.Static("Kind(value)", [](const std::vector<std::string>&) { return std::string("texts"); });
    c.Static("Kind(first, second)", [](Vector2, const Component&) { return std::string("pair"); });
    // `rest` is read as well as written: value 7 with rest 1 returns 3 and leaves rest at 2.
    c.Static("Halve(value, rest)", [](int value, int& rest) {
        rest += value % 2;
        return value / 2;
    });
    c.Static("Apply(function, value)",
             [](const Callback<int(int)>& function, int value) { return function(value); });
}

GameOptions Probe::Options() {
    return {.prepare = [] { ClassRegistry::Instance().Add<Probe, Link, Mood>(); }};
}

void Probe::Report(std::string_view callback) {
    // Looked up anew on each callback, so a script can replace `onProbe` between two of them.
    LuaManager::luaEnv()->Globals().Get<LuaFunction>("onProbe").Call(callback, this);
}

} // namespace nox::test
