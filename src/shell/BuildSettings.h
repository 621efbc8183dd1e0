/*
 * Declares the text constants that the build fills in, among them the ATTRIBUTION_TOKEN that
 * SdkHelper::AttributionLaunched gives to the attribution service.
 */
#pragma once

#include <string_view>

namespace nox {

/// The values that cmake/BuildSettings.cmake supplies.
struct BuildSettings {
    static const std::string_view SCRIPT_KEY;
    static const std::string_view RSA_PUBLIC_KEY;
    static const std::string_view REWARDED_AD_UNIT;
    static const std::string_view INTERSTITIAL_AD_UNIT;
    static const std::string_view BANNER_AD_UNIT;
    static const std::string_view ATTRIBUTION_TOKEN;
};

} // namespace nox
