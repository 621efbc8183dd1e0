#pragma once

#include "engine/canvas/Label.h"

namespace nox {

/// A label whose glyphs stand on an arc through its origin. A text of several lines, or one that begins with
/// a blank, is drawn straight.
class CurvedText : public Label {
    NOX_CLASS(CurvedText, Label);

private:
    void OnPopulateMesh(Geometry& mesh) override;

    void _CurvedText(Geometry& mesh) const;
    /// The angle that a glyph of that width takes up, in radians.
    float GetAngle(float width) const;
    void Bend(std::span<Vertex> quad, float angle) const;

    /// Below 0 it makes an arch, and above 0 a smile. Between -10 and 10 the text is straight.
    float curvedRadius = -700;
    /// Spreads the glyphs along the arc.
    float curvedFontSpaceScale = 1;
    /// Packs them: every angle is divided by 1 + 0.3 * `step`.
    int step = 0;
};

} // namespace nox
