#pragma once

#include "engine/render/LineView.h"

namespace nox {

/// How a cell of a bolt's texture would be chosen. A bolt always shows the first.
enum class LightningCellMode { None, Random, Loop, PingPong };
NOX_DESCRIBED(LightningCellMode);

/// Draws a jagged bolt with the `LineView` of its object, which it adds if need be. A bolt grows from its
/// start over a few frames, but not during the component's first second, and then stays as it is.
class DynamicLightningBoltItem : public Component {
    NOX_CLASS(DynamicLightningBoltItem, Component);

public:
    /// How often the bolt is halved. Outside 1 to 8 it is straight.
    int segment = 6;
    /// How far the first halving strays, as a share of the bolt's length.
    float chaosFactor = 0.15f;
    int matTextureRows = 1;
    int matTextureColumns = 1;

    // Scene files set these three, and nothing acts on them.
    LightningCellMode animationMode = LightningCellMode::None;
    float multDuration = 1;
    float onceDuration = 0.05f;

    /// A new bolt between the two as they stand now. When either is null, it stops.
    void StartLightning(const Transform* startPoint, const Transform* endPoint);
    void StopLightning();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    LineView& Line() const;
    void BuildCells();
    void Reveal();

    Vector2 _matTextureSize{1};
    std::vector<Vector2> _matTextureOffset;
    /// The ends of the segments, from the start of the bolt on.
    std::vector<Vector3> _path;
    /// How many segments are shown.
    size_t _segIndex = 0;
    float _testTimer = 0;
};

} // namespace nox
