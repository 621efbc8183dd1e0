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
    c.Method("UpdateI18n()", &I18N::UpdateI18n);
}

NOX_DESCRIBE(I18Img, "I18Img") {
    c.StaticProperty("isNeedTranslate", &I18Img::isNeedTranslate);
    c.Field("imgName", &I18Img::imgName);
    c.Field("autoSize", &I18Img::autoSize);
}

void I18N::UpdateI18n() {
    LuaManager::Instance().CallLuaFuncString("onI18n", _i18nString, &GetSceneObject());
}

void I18N::OnCreate() {
    if (const Label* label = GetSceneObject().GetComponent<Label>())
        _i18nString = label->GetText();
    LuaManager::Instance().CallLuaFunc("onI18n", &GetSceneObject());
}

bool& I18Img::isNeedTranslate() {
    return Service<ImageTranslation>().isNeeded;
}

void I18Img::OnStart() {
    const Image* image = GetSceneObject().GetComponent<Image>();
    if (!isNeedTranslate() || !image || (imgName.empty() && !image->ShownSprite()))
        return;
    LuaManager::Instance().CallLuaFuncString(autoSize ? "onI18ImgAS" : "onI18Img",
                                             imgName.empty() ? image->ShownSprite()->name : imgName,
                                             &GetSceneObject());
}

} // namespace nox
