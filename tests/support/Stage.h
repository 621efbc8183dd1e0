#pragma once

#include "engine/canvas/Graphic.h"
#include "support/Pixels.h"
#include "support/TestGame.h"

namespace nox::test {

/// A game with a black screen of 100x100, which a new rectangle covers. Its scripts have
///
///     ui                         an overlay canvas
///     add(type, fields, parent)  a component on a new object, which is named after the type
///     watch()                    a camera that shows the x-y plane from -5 to 5: ten pixels to a unit
///     res, red, green            the asset loader, and two colours
class Stage : public TestGame {
public:
    explicit Stage(Files files = {});

    /// The mesh of the graphic on the object, after a frame.
    const Geometry& MeshOf(const std::string& path);
};

} // namespace nox::test
