#include "sdk/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "sdk/AdHelper.h"
#include "sdk/HostClasses.h"
#include "sdk/MediationAdHelper.h"
#include "sdk/MobileNotificationsMgr.h"
#include "sdk/SdkHelper.h"
#include "sdk/SecondAdHelper.h"

namespace nox {

void RegisterSdk(ClassRegistry& classes) {
    classes.Add<AdHelper, MediationAdHelper, SecondAdHelper, SdkHelper, MobileNotificationsMgr>();
    HostClasses::DefineStandIns();
}

} // namespace nox
