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
    c.Method("enterMainScene()", &SampleScene::enterMainScene);
    c.Method("enterGameScene()", &SampleScene::enterGameScene);
    c.Method("releaseABHandles()", &SampleScene::releaseABHandles);
}

void SampleScene::enterMainScene() {
    ResManager::Instance().LoadScene("MainScene");
}

void SampleScene::enterGameScene() {
    ResManager::Instance().LoadScene("GameScene");
}

void SampleScene::releaseABHandles() {
    ResManager::Instance().ReleaseHandles();
    FreeUnused();
}

void SampleScene::OnStart() {
    Tweens::Clear();
    FreeUnused();
}

} // namespace nox
