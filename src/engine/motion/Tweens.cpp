/*
 * Keeps the list of running tweens and steps them once a frame in the Motion phase. Killing only
 * stops a tween; the next Step takes it off the list. That keeps indices valid while callbacks
 * kill or start tweens in the middle of a loop.
 */
#include "engine/motion/Tweens.h"

#include "engine/base/Services.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

// Tweens leave the list only at the end of a step, and the loops go by index, since callbacks start others.

namespace nox {

NOX_DESCRIBE(Tweens, "Engine.Tweens") {
    c.About("Makes tweens, and plays them after each frame's routines.");
    c.Static("Sequence()", [] {
         return Tweens::Start<Sequence>();
     }).About("A new, empty sequence; it can be filled until it begins.");
    c.Static("Kill(id, completes)", &Tweens::Kill, false)
        .About("Kills the tweens of that id, completing them first when completes is true; answers how many "
               "there were.");
    c.Static("KillAll(completes)", &Tweens::KillAll, false)
        .About("Kills every tween, completing each first when completes is true.");
    c.Static("Clear()", &Tweens::Clear).About("Kills every tween, and gives back the memory that held them.");
    c.StaticReadOnly("activeCount", &Tweens::ActiveCount).About("How many tweens are active.");
}

Tweens& Tweens::Instance() {
    return Service<Tweens>();
}

Tweens::Tweens() {
    FrameLoop::Instance().Add(Phase::Motion, [this] { Step(); });
}

// The count is fixed at the start, so tweens that callbacks start meanwhile are spared. The
// reference is to the tween and not to its place in the list, so it stays good when the vector
// grows.
template <class Predicate>
int Tweens::KillWhere(bool completes, const Predicate& isMeant) {
    const auto& running = Instance()._running;
    int killed = 0;
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        Tween& tween = *running[i];
        if (!tween.IsActive() || tween._isNested || !isMeant(tween))
            continue;
        tween.Stop(completes);
        ++killed;
    }
    return killed;
}

// An empty id matches nothing; otherwise it would hit every tween that was never given one.
int Tweens::Kill(std::string_view id, bool completes) {
    return KillWhere(completes,
                     [id](const Tween& tween) { return !id.empty() && tween.parameters.id == id; });
}

void Tweens::KillAll(bool completes) {
    KillWhere(completes, [](const Tween&) { return true; });
}

// Only asks for the shrinking, since the killed tweens hold their places until Step erases them.
void Tweens::Clear() {
    KillAll();
    Instance()._wantsToShrink = true;
}

size_t Tweens::ActiveCount() {
    return static_cast<size_t>(std::ranges::count_if(
        Instance()._running, [](const auto& tween) { return tween->IsActive() && !tween->_isNested; }));
}

void Tweens::Step() {
    const float scaledDelta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    bool hasLeavers = false;
    const auto leaves = [](const std::shared_ptr<Tween>& tween) {
        return !tween->IsActive() || tween->_isNested;
    };
    // Tweens started during the loop wait for the next frame. Each is tested again after its step,
    // which may have ended it or nested it in a sequence.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        if (!leaves(_running[i]))
            _running[i]->Step(scaledDelta, unscaledDelta);
        hasLeavers |= leaves(_running[i]);
    }
    if (hasLeavers)
        std::erase_if(_running, leaves);
    // Must follow the erasing, or the capacity would still cover the tweens that leave.
    if (std::exchange(_wantsToShrink, false))
        _running.shrink_to_fit();
}

} // namespace nox
