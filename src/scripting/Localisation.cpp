/*
 * Leaves the translation of labels and images to the scripts, by passing them the object through
 * the ObjectPool calls of LuaManager. I18N copies the label's text once, at creation, and that
 * copy serves later requests. I18Img asks once, on its first frame, and only while a switch shared
 * by its instances is on.
 */
#include "scripting/Localisation.h"

#include "engine/base/Services.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

struct ImageTranslation {
    bool isNeeded = false;
};

} // namespace

NOX_DESCRIBE(I18N, "I18N") {
    c.About("Has the scripts translate the label beside it: at its creation it calls ObjectPool:onI18n "
            "without a text, and keeps the label's first text for UpdateI18n.");
    c.Method("UpdateI18n()", &I18N::UpdateI18n)
        .About(
            "Asks the scripts again, through ObjectPool:onI18n, with the text that the label had at first.");
}

NOX_DESCRIBE(I18Img, "I18Img") {
    c.About("Has the scripts replace the sprite of the image beside it on its first frame, through "
            "ObjectPool:onI18ImgAS, or onI18Img when autoSize is false, with the sprite's key.");
    c.StaticProperty("isNeedTranslate", &I18Img::isNeedTranslate)
        .About("For every I18Img: whether they ask the scripts at all; false, and nothing is asked, until a "
               "script sets it.");
    c.Field("imgName", &I18Img::imgName)
        .About("The key that the scripts get; empty means the name of the sprite that the image shows.");
    c.Field("autoSize", &I18Img::autoSize)
        .About("Whether the scripts are asked through onI18ImgAS, which resizes the image, rather than "
               "onI18Img.");
}

void I18N::UpdateI18n() {
    LuaManager::Instance().CallLuaFuncString("onI18n", _i18nString, &GetSceneObject());
}

void I18N::OnCreate() {
    // The text is copied before the scripts are called, since they may overwrite it on the label:
    // one that first read "Start" still sends "Start" in UpdateI18n.
    if (const Label* label = GetSceneObject().GetComponent<Label>())
        _i18nString = label->GetText();
    LuaManager::Instance().CallLuaFunc("onI18n", &GetSceneObject());
}

// Returns a reference, so that a write reaches the shared switch.
bool& I18Img::isNeedTranslate() {
    return Service<ImageTranslation>().isNeeded;
}

void I18Img::OnStart() {
    const Image* image = GetSceneObject().GetComponent<Image>();
    // An empty imgName needs a shown sprite, whose name is read below; a set imgName is enough on
    // an image that shows none.
    if (!isNeedTranslate() || !image || (imgName.empty() && !image->ShownSprite()))
        return;
    LuaManager::Instance().CallLuaFuncString(autoSize ? "onI18ImgAS" : "onI18Img",
                                             imgName.empty() ? image->ShownSprite()->name : imgName,
                                             &GetSceneObject());
}

} // namespace nox
