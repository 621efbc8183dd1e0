#include "scripting/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "scripting/LuaAsset.h"
#include "scripting/LuaManager.h"
#include "scripting/NoxEx.h"
#include "scripting/TweenLuaCall.h"

namespace nox {

void RegisterScripting(ClassRegistry& classes) {
    classes.Add<LuaManager, NoxEx>();

    for (const Class* type : TweenLuaCall::typeList())
        classes.Add(*type);

    AssetKinds::Instance().Add(".lua", LuaAsset::Decode);
}

} // namespace nox
