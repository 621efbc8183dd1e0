#pragma once

#include "engine/content/LoadHandle.h"
#include "engine/scene/Component.h"

// These tie a load to the life of a copy of a template. An object that was never active gets no `OnDestroy`,
// so the destructors do the same.

namespace nox {

/// Releases its object, when that is one of the engine's `Instances`.
class SelfCleanup : public Component {
    NOX_CLASS(SelfCleanup, Component);

public:
    ~SelfCleanup() override;

private:
    void OnAttach() override;
    void OnDestroy() override;

    Handle<SceneObject> _instance;
};

/// Releases `handle`, which a clone does not get.
class HandleCleanup : public Component {
    NOX_CLASS(HandleCleanup, Component);

public:
    ~HandleCleanup() override { handle.Release(); }

    LoadHandle handle;

private:
    void OnDestroy() override { handle.Release(); }
};

} // namespace nox
