#include "fx/TweenHelper.h"

#include "engine/motion/Tweens.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

using Action = Callback<void()>;

/// Each of these comes twice: for any tween, and with "Seq" in its name for a sequence.
template <class T>
void DescribeSetters(ClassBuilder<TweenHelper>& c, const std::string& prefix) {
    c.Static(prefix + "OnStart(t, cb)", [](T& t, Action cb) { t.onStart = std::move(cb); });
    c.Static(prefix + "OnComplete(t, cb)", [](T& t, Action cb) { t.onComplete = std::move(cb); });
    c.Static(prefix + "OnStepComplete(t, cb)", [](T& t, Action cb) { t.onStepComplete = std::move(cb); });
    c.Static(prefix + "OnUpdate(t, cb)", [](T& t, Action cb) { t.onUpdate = std::move(cb); });
    c.Static(prefix + "Loop(t, count, tp)", [](T& t, int count, LoopType tp) { t.SetLoops(count, tp); });
    c.Static(prefix + "Ease(t, e)", [](T& t, Ease e) { t.SetEase(e); });
    c.Static(prefix + "Delay(t, e)", [](T& t, float e) { t.parameters.delay = e; });
    c.Static(prefix + "Link(t, obj, b)", [](T& t, SceneObject& obj, LinkBehaviour b) { t.SetLink(obj, b); });
}

} // namespace

NOX_DESCRIBE(TweenHelper, "TweenHelper") {
    DescribeSetters<Tween>(c, "Tween");
    DescribeSetters<Sequence>(c, "TweenSeq");
    c.Static("TweenOnCallback(t, cb)", [](Sequence& t, Action cb) { t.AppendCallback(std::move(cb)); });
    c.Static("TweenToFloat(from, to, dt, cb)", &Tweens::Between<float>);
    c.Static("TweenToVector3(from, to, dt, cb)", &Tweens::Between<Vector3>);
    c.Static("TweenToColor(from, to, dt, cb)", &Tweens::Between<Color>);
    c.Static("KillById(id)", [](std::string_view id) { Tweens::Kill(id); });
}

} // namespace nox
