/*
 * Hands the asset classes to the class registry in one call, so a new class that scripts or scenes
 * are to use has to join these lists.
 */
#include "assets/Register.h"

#include "assets/AddrHotUpdate.h"
#include "assets/Cleanup.h"
#include "assets/DeclaringReferences.h"
#include "assets/ResManager.h"
#include "assets/SampleScene.h"
#include "assets/SoundManager.h"
#include "assets/SpriteManager.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

void RegisterAssets(ClassRegistry& classes) {
    classes.Add<ResManager, SelfCleanup, HandleCleanup, SampleScene>();
    classes.Add<SoundManager, SpriteManager>();
    // The nested type needs an entry of its own beside the component's.
    classes.Add<DeclaringReferences, DeclaringReferences::MaterialReference>();
    classes.Add<AddrHotUpdate>();
}

} // namespace nox
