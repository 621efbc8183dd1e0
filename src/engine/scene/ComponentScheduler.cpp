#include "engine/scene/ComponentScheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/FrameLoop.h"

namespace nox {

ComponentScheduler& ComponentScheduler::Instance() {
    return Service<ComponentScheduler>();
}

ComponentScheduler::ComponentScheduler() {
    FrameLoop& loop = FrameLoop::Instance();
    loop.Add(Phase::Start, [this] { StartPending(); });
    loop.Add(Phase::FixedStep, [this] { Run(Component::FIXED_STEP, &Component::OnFixedStep); });
    loop.Add(Phase::Update, [this] { Run(Component::UPDATE, &Component::OnUpdate); });
    loop.Add(Phase::LateUpdate, [this] { Run(Component::LATE_UPDATE, &Component::OnLateUpdate); });
}

void ComponentScheduler::Add(Component& component) {
    if (component._isStarted)
        List(component);
    else
        _pending.emplace_back(component);
}

void ComponentScheduler::Remove(Component& component) {
    for (uint8_t tick = 0; tick < Component::TICK_COUNT; ++tick)
        Remove(component, Component::Tick(tick));
}

void ComponentScheduler::Remove(Component& component, Component::Tick tick) {
    const uint32_t index = std::exchange(component._tickIndex[tick], Component::NOT_LISTED);
    if (index != Component::NOT_LISTED) {
        _lists[tick].components[index] = nullptr;
        _lists[tick].hasHoles = true;
    }
}

void ComponentScheduler::StartPending() {
    // Those that these callbacks enable wait for the next frame, so a chain of them cannot hold this one up.
    for (const Handle<Component>& handle : std::exchange(_pending, {})) {
        Component* component = handle.Get();
        if (!component || !component->_isRunning || component->_isStarted)
            continue;
        component->_isStarted = true;
        List(*component);
        Guarded([&] { component->OnStart(); });
    }
}

void ComponentScheduler::List(Component& component) {
    for (size_t tick = 0; tick < _lists.size(); ++tick) {
        if (component._wantsTick[tick]) {
            component._tickIndex[tick] = static_cast<uint32_t>(_lists[tick].components.size());
            _lists[tick].components.push_back(&component);
        }
    }
}

void ComponentScheduler::Run(Component::Tick tick, void (Component::*callback)()) {
    TickList& list = _lists[tick];
    // Components need not lie in the order they started: asking for the next ones early hides most of the
    // wait in a big scene. A callback reads the component's own fields too, which begin past the base's, on
    // the next line of the cache.
    constexpr size_t LOOK_AHEAD = 32;
    constexpr size_t LINE = 64;
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        if (i + LOOK_AHEAD < count) {
            const char* ahead = reinterpret_cast<const char*>(list.components[i + LOOK_AHEAD]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + LINE);
        }
        if (Component* component = list.components[i])
            Guarded([&] { (component->*callback)(); });
    }
    if (!std::exchange(list.hasHoles, false))
        return;
    std::erase(list.components, nullptr);
    for (size_t i = 0; i < list.components.size(); ++i)
        list.components[i]->_tickIndex[tick] = static_cast<uint32_t>(i);
}

} // namespace nox
