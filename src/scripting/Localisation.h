#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace nox {

/// Has the scripts translate the label beside it, through `ObjectPool:onI18n`.
class I18N : public Component {
    NOX_CLASS(I18N, Component);

public:
    /// Asks again, with the text that the label had at first.
    void UpdateI18n();

private:
    void OnCreate() override;

    std::string _i18nString;
};

/// Has the scripts replace the sprite of the image beside it, on its first frame.
class I18Img : public Component {
    NOX_CLASS(I18Img, Component);

public:
    /// For all of them. Nothing is asked until a script sets it.
    static bool& isNeedTranslate();

    /// Empty means the name of the sprite that is shown.
    std::string imgName;
    bool autoSize = true;

private:
    void OnStart() override;
};

} // namespace nox
