#pragma once

#include "engine/device/JavaHost.h"
#include "engine/reflect/Described.h"

namespace nox {

/// The scripts' way to ads: static functions, named in its description, that lead to `MediationAdHelper`.
/// Main thread only.
struct AdHelper {
    /// A value of the app's manifest.
    static JavaText getMetaData(const JavaText& key);
    static JavaText getSdkName() { return getMetaData("sdk_name"); }
    static JavaText getAdClassName() { return getMetaData("ad_class_name"); }
};

NOX_DESCRIBED(AdHelper);

} // namespace nox
