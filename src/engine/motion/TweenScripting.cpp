#include "engine/motion/TweenScripting.h"

#include "engine/motion/Curve.h"
#include "engine/motion/Tweens.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

using Action = Callback<void()>;

template <auto MEMBER, class Value>
Tween& SetParameter(Tween& tween, Value value) {
    tween.parameters.*MEMBER = std::move(value);
    return tween;
}

template <auto MEMBER>
Tween& SetCallback(Tween& tween, Action callback) {
    tween.*MEMBER = std::move(callback);
    return tween;
}

Tween& SetEaseCurve(Tween& tween, Curve curve) {
    tween.parameters.customEase = [curve = std::move(curve)](float t) {
        return curve.Evaluate(t * curve.EndTime());
    };
    return tween;
}

Tween& SetAll(Tween& tween, TweenParameters parameters) {
    tween.parameters = std::move(parameters);
    return tween;
}

Curve Stepped(int steps, Ease ease) {
    constexpr int MAX_STEPS = 1000;
    if (steps < 1 || steps > MAX_STEPS)
        throw ArgumentError("from 1 to {} steps are expected", MAX_STEPS);
    std::vector<std::vector<float>> keys = {{0, 0}};
    for (int step = 1; step <= steps; ++step) {
        const float time = static_cast<float>(step) / static_cast<float>(steps);
        keys.push_back({time, keys.back()[1]});
        keys.push_back({time, Eased(ease, time)});
    }
    return Curve(keys);
}

const Property& AnimatableProperty(const Object& target, std::string_view name, size_t channelCount) {
    const Property* property = target.GetClass().FindProperty(name);
    if (!property || property->channelCount != channelCount)
        throw ArgumentError("{} has no field \"{}\" of that type", target.GetClass().Name(), name);
    return *property;
}

// The functions below hold their target by handle, because a transform can give way to a successor.

template <class T>
std::shared_ptr<Tweens::TweenerOf<T>> TweenField(Component& component, std::string_view name, T to,
                                                 float duration) {
    const Property* property = &AnimatableProperty(component, name, CHANNEL_COUNT<T>);
    const Handle<Object> target = component;
    Tweener::Motion motion{[=] { return std::pair(property->GetChannels(target.Get()), ToChannels(to)); },
                           [=](Channels value) { property->SetChannels(target.Get(), value); }, &component};
    return Tweens::Start<Tweens::TweenerOf<T>>(std::move(motion), duration);
}

/// Only the alpha of a colour moves, so that it can be tinted meanwhile.
std::shared_ptr<Tweener> Fade(Component& component, float alpha, float duration) {
    if (component.GetClass().FindProperty("alpha"))
        return TweenField(component, "alpha", alpha, duration);
    const Property* color = &AnimatableProperty(component, "color", CHANNEL_COUNT<Color>);
    const Handle<Object> target = component;
    const auto apply = [=](Channels value) {
        Channels faded = color->GetChannels(target.Get());
        faded.back() = value.front();
        color->SetChannels(target.Get(), faded);
    };
    const auto range = [=] {
        return std::pair(ToChannels(color->GetChannels(target.Get()).back()), ToChannels(alpha));
    };
    return Tweens::Start<Tweener>(Tweener::Motion{range, apply, &component}, duration);
}

std::shared_ptr<Vector3Tweener> Rotate(Transform& transform, Vector3 degrees, float duration,
                                       RotateMode mode) {
    const Handle<Transform> target = transform;
    const auto range = [=] {
        const Vector3 from = target->LocalEulerAngles();
        const Vector3 shortest = glm::mod(degrees - from + 180.0f, 360.0f) - 180.0f;
        return std::pair(ToChannels(from), ToChannels(from + (mode == RotateMode::By ? degrees : shortest)));
    };
    const auto apply = [=](Channels value) { target->SetLocalEulerAngles(FromChannels<Vector3>(value)); };
    return Tweens::Start<Vector3Tweener>(Tweener::Motion{range, apply, &transform}, duration);
}

auto ShortcutFor(const char* field) {
    return [field](Transform& transform, Vector3 to, float duration) {
        return TweenField(transform, field, to, duration);
    };
}

} // namespace

NOX_DESCRIBE(VirtualTween, "Engine.VirtualTween") {
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<float>);
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<Vector2>);
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<Vector3>);
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<Color>);
}

NOX_DESCRIBE(EaseFactory, "Engine.EaseFactory") {
    c.Static("Stepped(steps, ease)", &Stepped, Ease::Linear);
    c.Static("Evaluate(ease, t)", &Eased);
}

NOX_DESCRIBE(TweenControls, "Engine.TweenControls") {
    c.Extension("Play()", [](Tween& tween) { tween.SetPaused(false); });
    c.Extension("Pause()", [](Tween& tween) { tween.SetPaused(true); });
    c.Extension("Complete()", &Tween::Complete);
    c.Extension("Kill(completes)", &Tween::Stop, false);
}

NOX_DESCRIBE(TweenSettings, "Engine.TweenSettings") {
    c.Extension("SetEase(ease)", &Tween::SetEase);
    c.Extension("SetEase(curve)", &SetEaseCurve);
    c.Extension("SetDelay(seconds)", &SetParameter<&TweenParameters::delay, float>);
    c.Extension("SetLoops(count, type)", &Tween::SetLoops, LoopType::Restart);
    c.Extension("SetUnscaled(flag)", &SetParameter<&TweenParameters::isUnscaled, bool>, true);
    c.Extension("SetId(id)", &SetParameter<&TweenParameters::id, std::string>);
    c.Extension("SetLink(object, behaviour)", &Tween::SetLink, LinkBehaviour::KillOnDestroy);
    c.Extension("SetParameters(parameters)", &SetAll);
    c.Extension("OnStart(callback)", &SetCallback<&Tween::onStart>);
    c.Extension("OnUpdate(callback)", &SetCallback<&Tween::onUpdate>);
    c.Extension("OnStepComplete(callback)", &SetCallback<&Tween::onStepComplete>);
    c.Extension("OnComplete(callback)", &SetCallback<&Tween::onComplete>);
}

NOX_DESCRIBE(TweenShortcuts, "Engine.TweenShortcuts") {
    c.Extension("TweenMove(to, duration)", ShortcutFor("position"));
    c.Extension("TweenLocalMove(to, duration)", ShortcutFor("localPosition"));
    c.Extension("TweenScale(to, duration)", ShortcutFor("localScale"));
    c.Extension("TweenRotate(degrees, duration, mode)", &Rotate, RotateMode::Shortest);
    c.Extension("TweenFade(alpha, duration)", &Fade);
    c.Extension("TweenField(name, to, duration)", &TweenField<float>);
    c.Extension("TweenField(name, to, duration)", &TweenField<Vector2>);
    c.Extension("TweenField(name, to, duration)", &TweenField<Vector3>);
    c.Extension("TweenField(name, to, duration)", &TweenField<Color>);
}

} // namespace nox
