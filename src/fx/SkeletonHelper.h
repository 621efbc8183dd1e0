#pragma once

#include "engine/motion/UiSkeleton.h"

namespace nox {

/// Empties the slots of a skeleton. Main thread only.
struct SkeletonHelper {
    static void RemoveAllAttachment(UiSkeleton& graphic);
    /// Nothing happens when no slot has the name.
    static void RemoveAttachment(UiSkeleton& graphic, std::string_view name);
};

NOX_DESCRIBED(SkeletonHelper);

} // namespace nox
