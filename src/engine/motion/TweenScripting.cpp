/*
 * Binds tweens to scripts: the settings and controls that work on any tween, the eases beyond the
 * named ones, and the shortcuts that start a tween on a component. Each shortcut builds a
 * Tweener::Motion from two lambdas, one that reads the start and end values and one that writes
 * the value of a frame, and hands it to Tweens::Start, which puts the tween in the list that is
 * stepped. The setters change the tween in place and answer the same tween, so a script can chain
 * them after a shortcut.
 */
#include "engine/motion/TweenScripting.h"

#include "engine/motion/Curve.h"
#include "engine/motion/Tweens.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

using Action = Callback<void()>;

// The member is a template argument, so that each instantiation is a plain function that Extension
// can take by address, with no setter to write for every parameter.
template <auto MEMBER, class Value>
Tween& SetParameter(Tween& tween, Value value) {
    tween.parameters.*MEMBER = std::move(value);
    return tween;
}

// The assignment replaces an earlier callback: a tween holds one of each kind, and a second
// OnComplete drops the first.
template <auto MEMBER>
Tween& SetCallback(Tween& tween, Action callback) {
    tween.*MEMBER = std::move(callback);
    return tween;
}

// The ease is asked with t as a fraction of the pass, while a curve has its own time scale, so t
// is stretched to the curve's last key. With an end time of 2, t = 0.25 reads the curve at 0.5.
// The lambda owns the curve, so the script may let go of its own.
Tween& SetEaseCurve(Tween& tween, Curve curve) {
    tween.parameters.customEase = [curve = std::move(curve)](float t) {
        return curve.Evaluate(t * curve.EndTime());
    };
    return tween;
}

// Overwrites every parameter, also those set earlier in the chain: SetDelay(2) followed by
// SetParameters(p) leaves the delay of p. Callbacks such as onComplete are members of the tween
// itself and stay.
Tween& SetAll(Tween& tween, TweenParameters parameters) {
    tween.parameters = std::move(parameters);
    return tween;
}

// Builds a staircase from two keys at each step's time, first the height so far and then the new
// one, so that the value holds and then jumps. Two linear steps give (0, 0), (0.5, 0), (0.5, 0.5),
// (1, 0.5), (1, 1).
Curve Stepped(int steps, Ease ease) {
    constexpr int MAX_STEPS = 1000;
    // Below 1 there would be no step to climb, and the upper limit bounds the list at 2001 keys.
    if (steps < 1 || steps > MAX_STEPS)
        throw ArgumentError("from 1 to {} steps are expected", MAX_STEPS);
    std::vector<std::vector<float>> keys = {{0, 0}};
    for (int step = 1; step <= steps; ++step) {
        const float time = static_cast<float>(step) / static_cast<float>(steps);
        // Repeats the height of the key before, so it must be pushed before the key with the new
        // height.
        keys.push_back({time, keys.back()[1]});
        keys.push_back({time, Eased(ease, time)});
    }
    return Curve(keys);
}

// Looks the property up by name and compares only its number of channels with what the caller will
// write. The callers keep the address of the result for as long as their tween lives, so this must
// answer the class's own property and not a copy.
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
    // Looked up now rather than when the tween begins, so that a wrong name throws at the script's
    // call and not in some later frame.
    const Property* property = &AnimatableProperty(component, name, CHANNEL_COUNT<T>);
    const Handle<Object> target = component;
    // The range lambda runs when the tween begins, so the start value is the one the field has
    // after a delay. Both lambdas use target.Get() without a check; they rely on the motion's
    // target, the last member here, to end the tween once the component is destroyed.
    Tweener::Motion motion{[=] { return std::pair(property->GetChannels(target.Get()), ToChannels(to)); },
                           [=](Channels value) { property->SetChannels(target.Get(), value); }, &component};
    return Tweens::Start<Tweens::TweenerOf<T>>(std::move(motion), duration);
}

/// Only the alpha of a colour moves, so that it can be tinted meanwhile.
std::shared_ptr<Tweener> Fade(Component& component, float alpha, float duration) {
    // A property named "alpha" decides the case, whatever its type: if it is not a single number,
    // TweenField throws, and the colour is not tried.
    if (component.GetClass().FindProperty("alpha"))
        return TweenField(component, "alpha", alpha, duration);
    const Property* color = &AnimatableProperty(component, "color", CHANNEL_COUNT<Color>);
    const Handle<Object> target = component;
    // Reads the whole colour afresh in each frame and replaces the last channel alone. Writing
    // back a colour kept from the start would undo changes made to the other channels meanwhile.
    const auto apply = [=](Channels value) {
        Channels faded = color->GetChannels(target.Get());
        faded.back() = value.front();
        color->SetChannels(target.Get(), faded);
    };
    // The alpha travels alone in the first channel, which is why apply takes value.front().
    const auto range = [=] {
        return std::pair(ToChannels(color->GetChannels(target.Get()).back()), ToChannels(alpha));
    };
    return Tweens::Start<Tweener>(Tweener::Motion{range, apply, &component}, duration);
}

// Tweens the local Euler angles, each axis on its own. The start is read when the tween begins,
// and the end is worked out from it, so By adds to the angles of that moment.
std::shared_ptr<Vector3Tweener> Rotate(Transform& transform, Vector3 degrees, float duration,
                                       RotateMode mode) {
    const Handle<Transform> target = transform;
    const auto range = [=] {
        const Vector3 from = target->LocalEulerAngles();
        // Brings each difference into the range from -180 up to but not including 180. From 350 to
        // 10 degrees: 10 - 350 + 180 = -160, which glm::mod makes 200, and less 180 that is 20.
        // The tween then runs from 350 to 370 instead of back through 340 degrees. An exact half
        // turn comes out as -180.
        const Vector3 shortest = glm::mod(degrees - from + 180.0f, 360.0f) - 180.0f;
        return std::pair(ToChannels(from), ToChannels(from + (mode == RotateMode::By ? degrees : shortest)));
    };
    const auto apply = [=](Channels value) { target->SetLocalEulerAngles(FromChannels<Vector3>(value)); };
    return Tweens::Start<Vector3Tweener>(Tweener::Motion{range, apply, &transform}, duration);
}

// Keeps the bare pointer, so the name must outlive the binding, as the literals passed below do.
// The Vector3 argument makes TweenField start a Vector3Tweener, the kind that has SetAxes.
auto ShortcutFor(const char* field) {
    return [field](Transform& transform, Vector3 to, float duration) {
        return TweenField(transform, field, to, duration);
    };
}

} // namespace

NOX_DESCRIBE(VirtualTween, "Engine.VirtualTween") {
    c.About("Tweens of values that belong to no object.");
    // The overloads share one name in scripts. None gives its motion a target, so SetLink is the
    // way to tie such a tween to an object.
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<float>)
        .About("A tween from a number to another over duration seconds, which calls apply with the value in "
               "each frame.");
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<Vector2>)
        .About("The same for a Vector2.");
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<Vector3>)
        .About("The same for a Vector3.");
    c.Static("Between(from, to, duration, apply)", &Tweens::Between<Color>).About("The same for a Color.");
}

NOX_DESCRIBE(EaseFactory, "Engine.EaseFactory") {
    c.About("Eases that are not among the named ones.");
    // The result is a Curve, so it goes to the SetEase overload that takes one. The last argument
    // here is the default for ease.
    c.Static("Stepped(steps, ease)", &Stepped, Ease::Linear)
        .About(
            "A curve that climbs from 0 to 1 in 1 to 1000 equal steps, spaced along the ease, for SetEase.");
    c.Static("Evaluate(ease, t)", &Eased)
        .About("The fraction of the way that an ease has come at the fraction t of the time.");
}

NOX_DESCRIBE(TweenControls, "Engine.TweenControls") {
    c.About("Methods of every tween that drive it.");
    // Play and Pause answer nothing, unlike the settings, so they can only end a chain.
    c.Extension("Play()", [](Tween& tween) { tween.SetPaused(false); }).About("Goes on after a pause.");
    c.Extension("Pause()", [](Tween& tween) {
         tween.SetPaused(true);
     }).About("Stops it where it is, until Play.");
    c.Extension("Complete()", &Tween::Complete)
        .About("Jumps to the end, with the callbacks; one that loops without end finishes its present pass.");
    c.Extension("Kill(completes)", &Tween::Stop, false)
        .About("Ends it where it stands, or at its end with the callbacks when completes is true; it does "
               "nothing more after.");
}

NOX_DESCRIBE(TweenSettings, "Engine.TweenSettings") {
    c.About("Methods of every tween that set it up; each answers the tween, so that they chain.");
    c.Extension("SetEase(ease)", &Tween::SetEase).About("Sets the curve of its movement to an Ease.");
    // Shares its name with the overload for an Ease; the type of the argument tells them apart.
    c.Extension("SetEase(curve)", &SetEaseCurve)
        .About("Sets the curve of its movement to a Curve over its whole time.");
    c.Extension("SetDelay(seconds)", &SetParameter<&TweenParameters::delay, float>)
        .About("Sets the seconds before it begins.");
    c.Extension("SetLoops(count, type)", &Tween::SetLoops, LoopType::Restart)
        .About("Sets the number of passes, -1 for no end, and how each follows the last (Restart unless "
               "given).");
    c.Extension("SetUnscaled(flag)", &SetParameter<&TweenParameters::isUnscaled, bool>, true)
        .About("Makes it run on real time, whatever Time.timeScale is, or on game time for false.");
    c.Extension("SetId(id)", &SetParameter<&TweenParameters::id, std::string>)
        .About("Sets the text that Tweens.Kill finds it by.");
    c.Extension("SetLink(object, behaviour)", &Tween::SetLink, LinkBehaviour::KillOnDestroy)
        .About("Ties it to the life of an object: it is killed when that is destroyed, and does as the "
               "LinkBehaviour says while it is inactive.");
    c.Extension("SetParameters(parameters)", &SetAll)
        .About("Sets ease, delay, loops, time and id at once from TweenParameters.");
    c.Extension("OnStart(callback)", &SetCallback<&Tween::onStart>)
        .About("Sets the function, with no arguments, called once when the delay is over; nil removes it.");
    c.Extension("OnUpdate(callback)", &SetCallback<&Tween::onUpdate>)
        .About("Sets the function, with no arguments, called each frame that it moves; nil removes it.");
    c.Extension("OnStepComplete(callback)", &SetCallback<&Tween::onStepComplete>)
        .About("Sets the function, with no arguments, called at the end of each pass; nil removes it.");
    c.Extension("OnComplete(callback)", &SetCallback<&Tween::onComplete>)
        .About("Sets the function, with no arguments, called when it completes; nil removes it.");
}

NOX_DESCRIBE(TweenShortcuts, "Engine.TweenShortcuts") {
    c.About("Methods of transforms and other components that start a tween of them.");
    // The field name is checked when a script calls the shortcut, not when it is registered here,
    // so a renamed transform property shows up only then.
    c.Extension("TweenMove(to, duration)", ShortcutFor("position"))
        .About("Moves the transform to a world position over duration seconds.");
    c.Extension("TweenLocalMove(to, duration)", ShortcutFor("localPosition"))
        .About("Moves the transform to a local position over duration seconds.");
    c.Extension("TweenScale(to, duration)", ShortcutFor("localScale"))
        .About("Scales the transform to a local scale over duration seconds.");
    c.Extension("TweenRotate(degrees, duration, mode)", &Rotate, RotateMode::Shortest)
        .About("Turns the transform to local angles, or by them, in degrees, over duration seconds, as the "
               "RotateMode says.");
    c.Extension("TweenFade(alpha, duration)", &Fade)
        .About("Fades the component's alpha, or else its colour's opacity, to alpha over duration seconds.");
    c.Extension("TweenField(name, to, duration)", &TweenField<float>)
        .About(
            "Moves the component's number field or property of that name to a value over duration seconds.");
    c.Extension("TweenField(name, to, duration)", &TweenField<Vector2>).About("The same for a Vector2.");
    c.Extension("TweenField(name, to, duration)", &TweenField<Vector3>).About("The same for a Vector3.");
    c.Extension("TweenField(name, to, duration)", &TweenField<Color>).About("The same for a Color.");
}

} // namespace nox
