/*
 * Holds one load for a key: the path with a callback joins the held load or starts one, while the
 * synchronous path waits for both the new load and the old, then swaps them.
 */
#include "assets/BaseLoader.h"

#include "engine/base/Log.h"

namespace nox {

void BaseLoader::Release() {
    if (std::exchange(isLoad, false))
        handle.Release();
}

void BaseLoader::LoadThen(const Class& type, const std::function<void(const LoadHandle&)>& onComplete) {
    if (!std::exchange(isLoad, true))
        handle = Content::Instance().Load(name, type);
    if (handle.IsDone())
        return onComplete(handle);
    handle.OnComplete([key = name, &type, onComplete](const LoadHandle& load) {
        // Read before the callback, which may release the load.
        const bool hasFailed = load.Status() == LoadStatus::Failed;
        onComplete(load);
        if (hasFailed)
            Log::Error("Load name = {} tpye = {} failed!  ", key, type.FullName());
    });
}

const LoadHandle& BaseLoader::Finish(const LoadHandle& load) {
    load.Wait();
    // Whoever waits for the earlier load still hears of it.
    handle.Wait();
    std::exchange(handle, load).Release();
    isLoad = true;
    return handle;
}

} // namespace nox
