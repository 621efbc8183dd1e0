/*
 * Gives scripts their view of an event and looks after the listeners wired in a scene file. Read
 * fills the wired list, CopyFrom carries it into a clone and points it at the cloned objects, and
 * InvokeWired calls each entry by its method's name. Listeners added at run time live in the
 * derived Event, whose Invoke runs the wired ones first.
 */
#include "engine/reflect/Event.h"

#include "engine/base/Nesting.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

Argument ReadArgument(const JsonValue& json, References& references) {
    if (json.IsNull())
        return {};
    if (json.IsBool())
        return json.AsBool();
    // Asked before IsNumber, so that 3 stays an integer while 2.5 falls through to the next test.
    if (json.IsInteger())
        return json.AsInteger();
    if (json.IsNumber())
        return json.AsNumber();
    if (json.IsText())
        return json.AsText();
    // Anything else must be a reference to an object; Resolve fails when it names none. Object is
    // the widest class to ask for, since the method's parameter type is not known here.
    return Handle<Object>(references.Resolve(json, ClassOf<Object>()));
}

} // namespace

NOX_DESCRIBE(EventBase, "Engine.Event") {
    c.About("A list of listeners that a member of a component calls; each listener gets the values that this "
            "event passes, which its owner's text names.");
    c.Method("AddListener(listener)", &EventBase::AddScriptListener)
        .About("Adds a function that each Invoke calls after those already there; the same function added "
               "twice is called twice.");
    c.Method("RemoveListener(listener)", &EventBase::RemoveScriptListener)
        .About(
            "Removes the last adding of this function, if any; nil or a function never added does nothing.");
    c.Method("RemoveAllListeners()", &EventBase::RemoveAllListeners)
        .About("Removes the listeners that scripts added; those wired in the scene file stay.");
    c.Method("Invoke(first, second)",
             [](const EventBase& self, const LuaValue& first, const LuaValue& second) {
                 self.InvokeFromScript({first, second});
             })
        .About("Calls every listener, in order, with as many of first and second as this event passes "
               "(converted to its types; extra ones are ignored); an error in a listener ends the call and "
               "reaches the caller.");
}

void EventBase::Read(const JsonValue& json, References& references) {
    // Reading again replaces the wired list instead of adding to it.
    _wired.clear();
    for (const JsonValue& entry : json.Elements()) {
        entry.AllowOnly({"object", "component", "method", "arguments"});
        WiredListener listener{references.ResolveListener(entry), entry["method"].AsText()};
        if (const auto arguments = entry.Find("arguments")) {
            // Set even when the list is empty: "arguments": [] means a call with no values, while
            // leaving the key out means the event's own are passed.
            listener.arguments.emplace();
            for (const JsonValue& argument : arguments->Elements())
                listener.arguments->push_back(ReadArgument(argument, references));
        }
        _wired.push_back(std::move(listener));
    }
}

void EventBase::CopyFrom(const EventBase& other, const CloneMap& clones) {
    // The copied handles still name the original's objects, so each target and each object among
    // the arguments is mapped next. One outside the cloned tree stays as it is, and a null one
    // stays null.
    _wired = other._wired;
    for (WiredListener& listener : _wired) {
        listener.target = clones.Map(listener.target.Get());
        if (!listener.arguments)
            continue;
        for (Argument& argument : *listener.arguments) {
            if (auto* object = std::get_if<Handle<Object>>(&argument))
                *object = clones.Map(object->Get());
        }
    }
}

void EventBase::InvokeWired(std::span<const Argument> eventArguments) const {
    // No Lua lies between wired listeners to limit them when they set one another off.
    constexpr int MAX_NESTING = 64;
    const Nesting<EventBase> nesting;
    if (nesting.IsDeeperThan(MAX_NESTING))
        throw Error("wired listeners call one another without end");

    // The loop walks a copy, because a called method may change this event's wired list and so
    // spoil the iteration.
    for (const WiredListener& listener : std::vector(_wired)) {
        Object* target = listener.target.Get();
        // A listener whose target is gone is passed over without an error.
        if (!target)
            continue;
        // Fixed arguments get one try. Otherwise the event's own are tried first and then none, so
        // an event that passes a number can be wired to a method that takes one or to a method
        // that takes nothing.
        const bool isCalled = listener.arguments ? CallByName(*target, listener.method, *listener.arguments)
                                                 : CallByName(*target, listener.method, eventArguments) ||
                                                       CallByName(*target, listener.method, {});
        if (!isCalled)
            throw Error("{}.{} does not take the arguments it is wired with", target->GetClass().Name(),
                        listener.method);
    }
}

} // namespace nox
