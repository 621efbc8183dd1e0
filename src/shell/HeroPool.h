#pragma once

#include "shell/SingletonBehaviour.h"

namespace nox {

/// Keeps its object and that object's children through every change of scene. The first one wins, and the
/// base's `Instance` is never set.
class HeroPool : public SingletonBehaviour<HeroPool> {
    NOX_CLASS(HeroPool, Component);

private:
    void OnCreate() override;
};

} // namespace nox
