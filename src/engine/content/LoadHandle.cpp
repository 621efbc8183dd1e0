/*
 * Runs a load's stored work once, records the result or the error, and then tells the callbacks.
 * Copies of a handle share one `Load`, so finishing or releasing it through one shows in all.
 */
#include "engine/content/LoadHandle.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/Content.h"

#include <utility>

namespace nox {

void LoadHandle::Wait() const {
    if (IsDone())
        return;
    // A callback may replace the handle that this was called on.
    const LoadHandle self = *this;
    Load& load = *self._load;
    try {
        load.result = std::exchange(load.work, nullptr)();
        load.status = LoadStatus::Succeeded;
    } catch (const std::exception& error) {
        load.error = error.what();
        load.status = LoadStatus::Failed;
    }
    load.readAhead.reset();
    // The list is taken out first, because a callback may release the load, which would clear the
    // list during the loop.
    for (const auto& callback : std::exchange(load.callbacks, {}))
        Guarded([&] { callback(self); });
}

void LoadHandle::OnComplete(std::function<void(const LoadHandle&)> callback) const {
    if (IsDone())
        callback(*this);
    else
        _load->callbacks.push_back(std::move(callback));
}

void LoadHandle::Release() const {
    if (!IsValid())
        return;
    // Keeps the `Load` alive until the end, even when `_held` had the last other reference.
    const std::shared_ptr<Load> load = _load;
    *load = {.isReleased = true};
    if (Content* content = FindService<Content>())
        content->_held.erase(load);
}

} // namespace nox
