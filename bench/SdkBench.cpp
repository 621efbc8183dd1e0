/*
 * Looks for allocations in an idle frame after a script has started the helpers for ads,
 * attribution and notifications. Ten steps run first, so that work left over from starting them
 * stays out of the measured frames.
 */
#include "support/Targets.h"
#include "support/TestGame.h"

namespace nox::bench {
namespace {

void FrameAfterSdks(benchmark::State& state) {
    test::TestGame game;
    game.Run(R"(
        function nox.update() end function nox.fixedUpdate() end
        E.SceneObject():AddComponent('SdkHelper')
        Host.AdHelper.initAd()
        Host.SdkHelper.AttributionLaunched(true)
        Host.MobileNotificationsMgr.Instance:CheckGooglePlay()
        Host.MobileNotificationsMgr.Instance:SetAndroidNotificationChannel())");
    game.Step(10);
    Measure(state, [&] { game.Step(); });
}

BENCHMARK(FrameAfterSdks);

const Target IDLE =
    Limit("allocations in an idle frame with every SDK started", "FrameAfterSdks", "allocations", 0);

} // namespace
} // namespace nox::bench
