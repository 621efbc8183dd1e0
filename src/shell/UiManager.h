#pragma once

#include "engine/reflect/Object.h"

#include <string_view>

namespace nox {

class SceneObject;

/// Decides whether canvases scale with the screen's width or its height. The scripts' table of the same
/// name is another thing.
class UiManager : public Object {
    NOX_CLASS(UiManager, Object);

public:
    static UiManager& Instance();

    /// The start hook that runs after the first scene has loaded.
    static void start();

    /// Runs `SetScreenMatchValue`, the first time only.
    void init();
    /// Matches the height on a screen less than twice as high as wide. It never goes back to the width.
    void SetScreenMatchValue();
    void showUI(std::string_view name);
    /// Gives the match value to the object's canvas scaler, if it has one.
    void ResetScreenMatch(SceneObject* canvas) const;

    /// Has the screen's cameras draw at that share of its resolution.
    static void ResizeBuffers(float widthScale, float heightScale);

private:
    bool _init = false;
    /// 0 matches the width, 1 the height.
    float screenMatchValue = 0;
};

} // namespace nox
