/*
 * Describes the `Alignment` values for reflection and turns one into fractions of a rectangle's
 * width and height.
 */
#include "engine/canvas/Alignment.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Alignment, "Engine.Alignment") {
    c.About("Where something sits in a rectangle: a corner, the middle of an edge, or the centre.");
    c.Enumerator("TopLeft", Alignment::TopLeft);
    c.Enumerator("Top", Alignment::Top);
    c.Enumerator("TopRight", Alignment::TopRight);
    c.Enumerator("Left", Alignment::Left);
    c.Enumerator("Center", Alignment::Center);
    c.Enumerator("Right", Alignment::Right);
    c.Enumerator("BottomLeft", Alignment::BottomLeft);
    c.Enumerator("Bottom", Alignment::Bottom);
    c.Enumerator("BottomRight", Alignment::BottomRight);
}

Vector2 SharesOf(Alignment alignment) {
    // The value is read as a cell of a grid three wide, so renumbering the enumerators changes the
    // result: 5 is column 2, row 1, which halves to (1, 0.5).
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0f;
}

} // namespace nox
