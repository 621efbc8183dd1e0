#pragma once

#include "engine/lua/Callback.h"
#include "engine/reflect/Argument.h"
#include "engine/reflect/MathsTypes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace nox {

/// What all events share: their face in Lua, and the listeners wired in a scene file as
///
///     [{"object": PATH, "component": TYPE, "method": NAME, "arguments": [...]}]
///
/// Without "component", the first that has the method is called. Without "arguments", the method gets the
/// event's own if it takes them, and otherwise none.
class EventBase : public Object {
    NOX_CLASS(EventBase, Object);

public:
    /// Removes the listeners added at run time; the wired ones stay.
    virtual void RemoveAllListeners() = 0;

    void Read(const JsonValue& json, References& references);
    void CopyFrom(const EventBase& other, const CloneMap& clones);

protected:
    virtual void AddScriptListener(LuaFunction function) = 0;
    virtual void RemoveScriptListener(LuaFunction function) = 0;
    virtual void InvokeFromScript(const std::array<LuaValue, 2>& values) const = 0;

    struct WiredListener {
        Handle<Object> target;
        std::string method;
        std::optional<std::vector<Argument>> arguments;
    };

    void InvokeWired(std::span<const Argument> eventArguments) const;

    std::vector<WiredListener> _wired;
};

/// A list of listeners. Pass objects to it as pointers. `Invoke` calls the listeners that were there when
/// it began, in order; an error in one ends it and reaches the caller.
template <class... Args>
class Event final : public EventBase {
public:
    using Listener = Callback<void(Args...)>;

    Event() = default;
    Event& operator=(const Event& other) {
        _wired = other._wired;
        _listeners = other._listeners;
        return *this;
    }

    void AddListener(Listener listener) {
        if (listener)
            Change([&](List& list) { list.push_back(std::move(listener)); });
    }

    /// Removes the last listener equal to this one, if any.
    void RemoveListener(const Listener& listener) {
        Change([&](List& list) {
            if (const auto last = std::find(list.rbegin(), list.rend(), listener); last != list.rend())
                list.erase(std::prev(last.base()));
        });
    }

    void RemoveAllListeners() override { _listeners.reset(); }

    /// Adds for "+" and removes for "-".
    void Subscribe(std::string_view operation, Listener listener) {
        if (operation == "+")
            AddListener(std::move(listener));
        else if (operation == "-")
            RemoveListener(listener);
        else
            throw ArgumentError("\"+\" or \"-\" expected");
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> listeners = _listeners;
        if (!_wired.empty())
            InvokeWired(std::array<Argument, sizeof...(Args)>{ToArgument(args)...});
        if (listeners) {
            for (const Listener& listener : *listeners)
                listener(args...);
        }
    }

private:
    static_assert(sizeof...(Args) <= 2);

    using List = std::vector<Listener>;

    /// The list is copied first only while another holds it: an `Invoke` under way, or a copy of the event.
    void Change(const auto& change) {
        if (!_listeners)
            _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<List>(*_listeners);
        change(*_listeners);
    }

    void AddScriptListener(LuaFunction function) override { AddListener(Listener(std::move(function))); }
    void RemoveScriptListener(LuaFunction function) override {
        RemoveListener(Listener(std::move(function)));
    }

    void InvokeFromScript(const std::array<LuaValue, 2>& values) const override {
        [&]<size_t... I>(std::index_sequence<I...>) {
            Invoke(values[I].template As<std::remove_cvref_t<Args>>()...);
        }
        (std::index_sequence_for<Args...>());
    }

    // Events belong to the main thread, so the count of the list's owners is exact.
    std::shared_ptr<List> _listeners;
};

} // namespace nox
