#include "scripting/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "scripting/LuaAsset.h"
#include "scripting/LuaManager.h"
#include "scripting/NoxEx.h"

namespace nox {

void RegisterScripting(ClassRegistry& classes) {
    classes.Add<LuaManager, NoxEx>();

    AssetKinds::Instance().Add(".lua", LuaAsset::Decode);
}

} // namespace nox
