/*
 * Builds the scenes and files that widget tests start from, taking the widgets' JSON out of the
 * guide's own examples so that tests and docs can't drift apart. A `WidgetGame` puts its children
 * into the boot scene, starts the game on those files and then defines the Lua helpers.
 */
#include "support/Widgets.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/Paths.h"
#include "support/Pixels.h"

namespace nox::test {
namespace {

Files WithScene(Files files, const std::string& children) {
    // Replaces a boot scene that the caller's files may already hold.
    files["scenes/Boot.scene"] = UiSceneWith(children);
    return files;
}

std::string ExampleBeginning(const std::string& beginning) {
    const std::string page = ReadWholeFile(SourcePath("docs/widgets.md"));
    // The newline ties the match to the start of a line, and the result keeps it, which JSON
    // ignores.
    const size_t start = page.find('\n' + beginning);
    if (start == std::string::npos)
        throw Error("no example begins with {}", beginning);
    return page.substr(start, page.find("```", start) - start);
}

} // namespace

Files InventoryArt() {
    const std::string atlas =
        R"({"texture": "ArtRes/inventProp/a.jpg", "sprites": {"a": {"rect": [0, 0, 1, 1]}}})";
    return {{"content/ArtRes/inventProp/a.jpg", PngOf({"r"})},
            {"content/Property.atlas", atlas},
            {"content/inventProp.atlas", atlas},
            {"content/ui/Card.animator", ExampleBeginning(R"({"states")")}};
}

Files GuideMaterials() {
    Files files;
    for (const std::string name : {"Circle.shader", "Circle.mat", "Rect.shader", "Rect.mat"})
        files["content/shaders/Guide" + name] =
            ReadWholeFile(SourcePath("sample/game/content/shaders/Guide" + name));
    return files;
}

std::string WidgetGame::Example(const std::string& name) {
    // The closing quote makes the name match whole, so "Drop" can't find a "Dropdown".
    return ExampleBeginning("{\"name\": \"" + name + '"');
}

WidgetGame::WidgetGame(const std::string& children, Files files)
    : TestGame(WithScene(std::move(files), children)), Gestures(static_cast<TestGame&>(*this)) {
    Run("find = E.SceneObject.Find; function get(path, type) return find(path):GetComponent(type) end");
    Step();
}

} // namespace nox::test
