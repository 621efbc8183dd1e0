#pragma once

#include "support/Gestures.h"

namespace nox::test {

/// What the inventory examples load, with one picture and one frame, both named "a".
Files InventoryArt();

/// The materials of the guide's mask in docs/widgets.md.
Files GuideMaterials();

/// A game whose canvas has the given children, one frame after its start. Its scripts have `find(path)` and
/// `get(path, type)`.
class WidgetGame : public TestGame, public Gestures {
public:
    /// The JSON of the object of that name in docs/widgets.md.
    static std::string Example(const std::string& name);

    explicit WidgetGame(const std::string& children, Files files = {});
};

} // namespace nox::test
