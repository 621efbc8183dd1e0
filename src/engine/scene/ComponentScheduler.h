#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace nox {

/// Makes the first-frame and per-frame calls of the enabled components, in the order they started.
class ComponentScheduler {
public:
    static ComponentScheduler& Instance();

    ComponentScheduler();

    void Add(Component& component);
    void Remove(Component& component);
    void Remove(Component& component, Component::Tick tick);

private:
    /// Removing leaves a hole, so that it is cheap and safe in the middle of a pass.
    struct TickList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void StartPending();
    void List(Component& component);
    void Run(Component::Tick tick, void (Component::*callback)());

    std::vector<Handle<Component>> _pending;
    std::array<TickList, Component::TICK_COUNT> _lists;
};

} // namespace nox
