#include "scripting/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "scripting/LuaAsset.h"
#include "scripting/LuaJobScript.h"
#include "scripting/LuaManager.h"
#include "scripting/LuaThreadScript.h"
#include "scripting/NoxEx.h"
#include "scripting/TweenLuaCall.h"

namespace nox {

void RegisterScripting(ClassRegistry& classes) {
    classes.Add<LuaManager, NoxEx>();
    classes.Add<LuaWorker, LuaJobScript, LuaThreadScript>();

    for (const Class* type : TweenLuaCall::typeList())
        classes.Add(*type);

    AssetKinds::Instance().Add(".lua", LuaAsset::Decode);
}

} // namespace nox
