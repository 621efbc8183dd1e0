#pragma once

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweener.h"

#include <memory>
#include <string_view>
#include <vector>

namespace nox {

/// Makes tweens, and plays them after each frame's routines. Main thread only.
class Tweens {
public:
    static Tweens& Instance();

    Tweens();

    /// The kind of tweener that moves a T.
    template <class T>
    using TweenerOf = std::conditional_t<std::same_as<T, Vector3>, Vector3Tweener, Tweener>;

    template <class T, class... Args>
    static std::shared_ptr<T> Start(Args&&... args) {
        auto tween = std::make_shared<T>(std::forward<Args>(args)...);
        Instance()._running.push_back(tween);
        return tween;
    }

    /// Feeds `apply` the values from `from` to `to`.
    template <class T>
    static std::shared_ptr<TweenerOf<T>> Between(T from, T to, float duration, Callback<void(T)> apply) {
        Tweener::Motion motion{[=] { return std::pair(ToChannels(from), ToChannels(to)); },
                               [apply](Channels value) { apply(FromChannels<T>(value)); }};
        return Start<TweenerOf<T>>(std::move(motion), duration);
    }

    /// Answers how many tweens had that id.
    static int Kill(std::string_view id, bool completes = false);
    static void KillAll(bool completes = false);
    /// Kills every tween, and gives back the memory that held them.
    static void Clear();

    static size_t ActiveCount();

private:
    template <class Predicate>
    static int KillWhere(bool completes, const Predicate& isMeant);

    void Step();

    std::vector<std::shared_ptr<Tween>> _running;
    bool _wantsToShrink = false;
};

NOX_DESCRIBED(Tweens);

} // namespace nox
