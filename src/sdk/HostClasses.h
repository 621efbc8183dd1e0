#pragma once

namespace nox {

/// The Java classes that an app supplies; docs/sdk.md lists their methods.
struct HostClasses {
    static constexpr const char* SOCIAL = "com/qel/FacebookMgr";
    static constexpr const char* DEVICE = "com/qel/SdkHelper";
    static constexpr const char* ADS = "com/qx/SdkHelper";
    static constexpr const char* ANALYTICS = "com/ravel/PushApi";

    /// Gives `DesktopJava` a version of each, for a run without Java.
    static void DefineStandIns();
};

} // namespace nox
