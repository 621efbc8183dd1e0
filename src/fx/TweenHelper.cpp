/*
 * Gives scripts free functions to configure, create and kill tweens. One template registers the
 * same group of setters for a single tween and for a sequence, so the two sets of script names
 * cannot drift apart. The remaining functions append a callback to a sequence, start a tween
 * between two values, or kill by id. The setters return nothing, so scripts call them one after
 * another on the same tween and cannot chain them.
 */
#include "fx/TweenHelper.h"

#include "engine/motion/Tweens.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

using Action = Callback<void()>;

/// Each of these comes twice: for any tween, and with "Seq" in its name for a sequence.
template <class T>
void DescribeSetters(ClassBuilder<TweenHelper>& c, const std::string& prefix) {
    // The prefix makes the script name: "Tween" gives TweenOnStart and "TweenSeq" gives
    // TweenSeqOnStart. The function is assigned, not added, so a second call replaces the first
    // one's function. The same holds for the three setters below.
    c.Static(prefix + "OnStart(t, cb)", [](T& t, Action cb) {
         t.onStart = std::move(cb);
     }).About("Sets the function called, with no arguments, once when the delay is over.");
    c.Static(prefix + "OnComplete(t, cb)", [](T& t, Action cb) {
         t.onComplete = std::move(cb);
     }).About("Sets the function called, with no arguments, when it completes.");
    c.Static(prefix + "OnStepComplete(t, cb)", [](T& t, Action cb) {
         t.onStepComplete = std::move(cb);
     }).About("Sets the function called, with no arguments, at the end of each pass.");
    c.Static(prefix + "OnUpdate(t, cb)", [](T& t, Action cb) {
         t.onUpdate = std::move(cb);
     }).About("Sets the function called, with no arguments, in each frame that it moves.");
    c.Static(prefix + "Loop(t, count, tp)", [](T& t, int count, LoopType tp) {
         t.SetLoops(count, tp);
     }).About("Sets the number of passes, -1 for no end, and how each follows the last.");
    c.Static(prefix + "Ease(t, e)", [](T& t, Ease e) {
         t.SetEase(e);
     }).About("Sets the Ease of its movement.");
    c.Static(prefix + "Delay(t, e)", [](T& t, float e) {
         t.parameters.delay = e;
     }).About("Sets the seconds before it begins.");
    c.Static(prefix + "Link(t, obj, b)", [](T& t, SceneObject& obj, LinkBehaviour b) {
         t.SetLink(obj, b);
     }).About("Ties it to the life of the object, as the LinkBehaviour says.");
}

} // namespace

NOX_DESCRIBE(TweenHelper, "TweenHelper") {
    c.About("Functions with which scripts set up tweens and sequences.");
    DescribeSetters<Tween>(c, "Tween");
    DescribeSetters<Sequence>(c, "TweenSeq");
    // Takes a Sequence although its name lacks "Seq". It appends, so repeated calls add further
    // callbacks, unlike the setters above.
    c.Static("TweenOnCallback(t, cb)", [](Sequence& t, Action cb) {
         t.AppendCallback(std::move(cb));
     }).About("Appends a call of the function, with no arguments, to the sequence.");
    c.Static("TweenToFloat(from, to, dt, cb)", &Tweens::Between<float>)
        .About(
            "A tween from a number to another over dt seconds, which calls cb with the value in each frame.");
    c.Static("TweenToVector3(from, to, dt, cb)", &Tweens::Between<Vector3>).About("The same for a Vector3.");
    c.Static("TweenToColor(from, to, dt, cb)", &Tweens::Between<Color>).About("The same for a Color.");
    // Scripts get no result back from this.
    c.Static("KillById(id)", [](std::string_view id) {
         Tweens::Kill(id);
     }).About("Kills the tweens of that id.");
}

} // namespace nox
