#pragma once

namespace nox {

/// Gives the running application every class and kind of asset.
void RegisterEverything();

} // namespace nox
