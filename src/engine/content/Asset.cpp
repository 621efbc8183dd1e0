#include "engine/content/Asset.h"

#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Asset, "Engine.Asset") {
    c.StaticReadOnly("liveHandleCount", [] { return Content::Instance().LiveHandleCount(); });
    c.Property("name", &Asset::name);
}

NOX_DESCRIBE(TextAsset, "Engine.TextAsset") {
    c.ReadOnly("text", &TextAsset::Text);
    c.ReadOnly("bytes", &TextAsset::bytes);
}

std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(bytes);
}

} // namespace nox
