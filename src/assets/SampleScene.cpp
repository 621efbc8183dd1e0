/*
 * Clears away what the last scene left and asks ResManager for the next scene by name. On the
 * first frame the tweens are cleared before unused assets are swept.
 */
#include "assets/SampleScene.h"

#include "assets/ResManager.h"
#include "engine/motion/Tweens.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

// In this order, since the scripts' garbage may be all that holds an asset.
void FreeUnused() {
    LuaManager::GC();
    ResManager::Instance().UnloadUnusedAssets();
}

} // namespace

NOX_DESCRIBE(SampleScene, "SampleScene") {
    c.About("For a sample scene: stops the tweens and unloads unused assets on its first frame.");
    c.Method("enterMainScene()", &SampleScene::enterMainScene).About("Loads the scene \"MainScene\".");
    c.Method("enterGameScene()", &SampleScene::enterGameScene).About("Loads the scene \"GameScene\".");
    c.Method("releaseABHandles()", &SampleScene::releaseABHandles)
        .About("Releases every load that ResManager keeps, and runs the Lua housekeeping step.");
}

void SampleScene::enterMainScene() {
    ResManager::Instance().LoadScene("MainScene");
}

void SampleScene::enterGameScene() {
    ResManager::Instance().LoadScene("GameScene");
}

void SampleScene::releaseABHandles() {
    // The handles go first, because an asset that a kept load still holds would count as in use
    // during the sweep that follows. Freeing first would leave those assets for a later sweep.
    ResManager::Instance().ReleaseHandles();
    FreeUnused();
}

void SampleScene::OnStart() {
    Tweens::Clear();
    FreeUnused();
}

} // namespace nox
