#pragma once

#include "engine/scene/Component.h"

namespace nox {

/// The controller of a scene between scenes: it clears away what the last one left, and leads on to the next.
class SampleScene : public Component {
    NOX_CLASS(SampleScene, Component);

public:
    void enterMainScene();
    void enterGameScene();
    void releaseABHandles();

private:
    void OnStart() override;
};

} // namespace nox
