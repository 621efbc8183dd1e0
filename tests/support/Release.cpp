/*
 * Builds the source of a game in a numbered version, packs it into a temporary folder, and reads
 * the server files that come out. Each merge keeps the keys already present, so files given by a
 * test win over the defaults here, and these win over those of GameSource. Two releases with
 * different numbers therefore differ only in the content that carries the number, unless `changes`
 * add to that.
 */
#include "support/Release.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "pack/Packer.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

// Clearing `main` and `version` from package.loaded makes the next `require` load them again, so
// that `playing` can see a new number. `play` is required last and can use all that is defined
// above it.
constexpr const char* MAIN = R"lua(
require('testing')
update = Host.AddrHotUpdate.Instance
function read(key)
    local asset = Host.ResManager.Instance:GetTextAsset(key)
    return asset and asset.text
end
function playing() return require('version') .. show(read('art/a.txt')) .. show(read('my text/b.txt')) end

AddrHotUpdate = {}
function AddrHotUpdate:unLoadPakage()
    package.loaded.main, package.loaded.version = nil, nil
    Host.ResManager.Instance:ReleaseHandles()
end
require('play')
)lua";

} // namespace

Files WithAppVersion(const std::string& version) {
    return {{"game.json", R"({"identifier": "com.example.test", "firstScene": "Boot",
                              "subPackages": {"12": ["chapter"]}, "version": ")" +
                              version + "\"}"}};
}

Files Release::Source(int version, Files changes) {
    const std::string number = std::to_string(version);
    changes.merge(WithAppVersion("1.0"));
    changes.merge(Files{
        {"scenes/Boot.scene", SceneWith(R"({"name": "Http", "components": [{"type": "HttpManager"}]})")},
        {"content/src/main.lua", MAIN},
        {"content/src/play.lua", ""},
        {"content/src/version.lua", "return " + number},
        {"content/art/a.txt", number},
        {"content/my text/b.txt", number},
        {"content/same/c.txt", "same"},
        {"content/chapter/d.txt", "chapter"},
    });
    return GameSource(std::move(changes));
}

Release::Release(int version, Files changes) {
    WriteFiles(_folder / "source", Source(version, std::move(changes)));
    Pack(_folder / "source", _folder / "out");
}

std::string Release::Bundle(const std::string& folder) const {
    for (const std::string& file : ListFiles(ServerFolder())) {
        // The underscore keeps "art" from matching a name such as "artwork_1".
        if (file.starts_with(folder + '_'))
            return file;
    }
    throw Error("there is no bundle of {}", folder);
}

std::string Release::Read(const std::string& name) const {
    return ReadWholeFile(ServerFolder() + '/' + name);
}

} // namespace nox::test
