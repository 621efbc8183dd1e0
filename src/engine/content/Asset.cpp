/*
 * Describes both asset classes to the reflection layer, from which scripts get their properties,
 * and strips the mark from text.
 */
#include "engine/content/Asset.h"

#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Asset, "Engine.Asset") {
    c.About("Something loaded from a file and shared: it lasts as long as anything holds it, and every load "
            "of its key gives the same object meanwhile.");
    c.StaticReadOnly("liveHandleCount", [] {
         return Content::Instance().LiveHandleCount();
     }).About("How many loads have not been released.");
    c.Property("name", &Asset::name).About("The file's name, without folder or ending.");
}

NOX_DESCRIBE(TextAsset, "Engine.TextAsset") {
    c.About("A .txt, .json or .bytes file.");
    c.ReadOnly("text", &TextAsset::Text).About("Its bytes as text, less a byte-order mark.");
    c.ReadOnly("bytes", &TextAsset::bytes).About("Its bytes, as they are in the file.");
}

// The view points into `bytes`, so nothing is copied and it is good only while the asset lives.
// `bytes` itself keeps the mark.
std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(bytes);
}

} // namespace nox
