/*
 * Reads a game's manifest into checked values, and finds resources by name in the package folder.
 * GameManifest::Read names the members it allows, takes identifier, version and first scene, and
 * then each optional member that is present, so an absent one keeps its default. Resources::Load
 * goes round the catalogs and the memory of loaded assets: each call reads the file and makes the
 * asset again.
 */
#include "engine/content/Package.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/content/Content.h"
#include "engine/scene/Application.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>

namespace nox {
namespace {

// The identifier names the data folder, so it must be one harmless path component.
std::string ReadIdentifier(const JsonValue& json) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
    const std::string& identifier = json.AsText();
    // The allowed characters include no path separator, and the ban on a leading dot rules out "."
    // and "..": "com.example.game" passes, "a/b" does not.
    if (identifier.empty() || identifier.starts_with('.') ||
        identifier.find_first_not_of(ALLOWED) != identifier.npos)
        json.Fail("expected a name such as \"com.example.game\"");
    return identifier;
}

std::map<std::string, int> ReadSubPackages(const JsonValue& json) {
    std::map<std::string, int> subPackageOf;
    for (const auto& [key, folders] : json.Members()) {
        // `from_chars` leaves this at -1 when the key starts with no number or one too large for
        // an int, so both are refused below.
        int number = -1;
        std::from_chars(key.data(), key.data() + key.size(), number);
        // Turning the number back into text catches what the parse lets through: "07" reads as 7
        // and "3x" as 3, and neither equals its key.
        if (number < 0 || std::to_string(number) != key)
            folders.Fail("a sub-package is named by a number");
        for (const JsonValue& folder : folders.Elements()) {
            // `emplace` never overwrites, so a folder listed twice is refused, even under the same
            // number.
            if (!subPackageOf.emplace(folder.AsText(), number).second)
                folder.Fail("the folder is in a sub-package already");
        }
    }
    return subPackageOf;
}

size_t ReadScriptMemory(const JsonValue& json) {
    constexpr int64_t MOST_MIB = 65536;
    const int64_t mebibytes = json.AsInteger();
    if (mebibytes < 1 || mebibytes > MOST_MIB)
        json.Fail(fmt::format("expected a whole number of MiB from 1 to {}", MOST_MIB));
    // A shift by 20 turns MiB into bytes: 64 becomes 67108864.
    return static_cast<size_t>(mebibytes) << 20;
}

} // namespace

GameManifest GameManifest::Read(const std::string& gameFolder) {
    // The two are joined as they stand, so any separator must come from one of them.
    const std::string path = gameFolder + PackageLayout::MANIFEST;
    const JsonValue json = JsonValue::Parse(ReadWholeFile(path), path);
    json.AllowOnly({"identifier", "version", "firstScene", "encipherScripts", "scriptMemoryMiB", "labels",
                    "subPackages"});
    GameManifest manifest{ReadIdentifier(json["identifier"]), json["version"].AsText(),
                          json["firstScene"].AsText()};
    if (const auto encipher = json.Find("encipherScripts"))
        manifest.encipherScripts = encipher->AsBool();
    if (const auto memory = json.Find("scriptMemoryMiB"))
        manifest.scriptMemoryLimit = ReadScriptMemory(*memory);
    if (const auto labels = json.Find("labels")) {
        for (const auto& [label, keys] : labels->Members())
            manifest.labels[label] = keys.AsTexts();
    }
    if (const auto subPackages = json.Find("subPackages"))
        manifest.subPackageOf = ReadSubPackages(*subPackages);
    return manifest;
}

std::shared_ptr<Object> Resources::Load(const std::string& name, const Class& wanted) {
    const std::string folder = Application::Instance().packageFolder + PackageLayout::RESOURCES;
    for (const std::string& file : ListFiles(folder)) {
        // The ending is dropped before comparing, so "logo" matches both "logo.png" and
        // "logo.json"; one that is of another class is passed over for the next.
        if (std::filesystem::path(file).replace_extension() != name)
            continue;
        const auto made = AssetKinds::Instance().Make({file, ReadWholeFile(folder + '/' + file)},
                                                      Content::Instance().Source());
        if (auto asset = AssetAs(made, wanted))
            return asset;
    }
    return nullptr;
}

} // namespace nox
