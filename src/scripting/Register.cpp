/*
 * Makes the scripting types known to the caller's ClassRegistry, and ties the ending .lua to its
 * decoder.
 */
#include "scripting/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "scripting/Localisation.h"
#include "scripting/LuaAsset.h"
#include "scripting/LuaComponent.h"
#include "scripting/LuaHooks.h"
#include "scripting/LuaJobScript.h"
#include "scripting/LuaManager.h"
#include "scripting/LuaThreadScript.h"
#include "scripting/LuaTouch.h"
#include "scripting/NoxEx.h"
#include "scripting/TweenLuaCall.h"
#include "scripting/UiView.h"

namespace nox {

void RegisterScripting(ClassRegistry& classes) {
    classes.Add<LuaManager, NoxEx>();
    classes.Add<LuaWorker, LuaJobScript, LuaThreadScript>();
    classes.Add<LuaObject, LuaParam, LuaParam::ValueType, LuaCollider, UiView, LuaTouch, LuaComponent,
                Injection>();
    classes.Add<LuaClick, LuaCallback, UiToggleCallback, UiAnimationEvent, I18N, I18Img>();

    // The tween types arrive as a list of pointers built at run time, so they are added singly and
    // not as template arguments.
    for (const Class* type : TweenLuaCall::typeList())
        classes.Add(*type);

    // This goes to the shared AssetKinds, not to classes, so it takes effect beyond the registry
    // passed in.
    AssetKinds::Instance().Add(".lua", LuaAsset::Decode);
}

} // namespace nox
