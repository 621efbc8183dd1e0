/*
 * Packs a game into a staging folder, has it checked, and only then swaps it in for the earlier
 * output. The manifest, scenes and resources are copied as they are, while content is grouped by
 * top folder into one bundle each. Every bundle goes to the server folder, and those outside
 * sub-packages go to the game folder too. The bundle records gathered on the way then feed the
 * download lists and the catalog, so these are written last. Files are grouped in sorted maps,
 * which keeps the order of bundles steady between runs.
 */
#include "pack/Packer.h"

#include "assets/AddrDef.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/content/Bundle.h"
#include "engine/content/Package.h"
#include "scripting/LuaAsset.h"

#include <filesystem>

namespace nox {
namespace {

namespace fs = std::filesystem;

// Stands in for the empty folder name in the file name of the bundle.
constexpr const char* LOOSE_FILES_BUNDLE = "loose";
constexpr const char* SUB_BUNDLES_RESOURCE = "/subbundles.txt";

/// Without the hidden files that editors and file managers leave about.
std::vector<std::string> ListSourceFiles(const std::string& folder) {
    std::vector<std::string> files = ListFiles(folder);
    // The added slash lets a hidden name at the top match as well: ".git/x" becomes "/.git/x". A
    // dot inside a name, as in "a.b", does not match.
    std::erase_if(files,
                  [](const std::string& file) { return ('/' + file).find("/.") != std::string::npos; });
    return files;
}

class Packer {
public:
    // The manifest is read through the member _source, which therefore has to be declared before
    // _manifest.
    Packer(std::string source, std::string game, std::string server)
        : _source(std::move(source)), _game(std::move(game)), _server(std::move(server)),
          _manifest(GameManifest::Read(_source)) {}

    void Run() {
        const std::string firstScene =
            fmt::format("{}{}/{}.scene", _source, PackageLayout::SCENES, _manifest.firstScene);
        // Tested before anything is written, so a wrong scene name fails at once.
        if (!IsFile(firstScene))
            throw Error("the first scene, {}, is missing", firstScene);
        WriteWholeFile(_game + PackageLayout::MANIFEST, ReadWholeFile(_source + PackageLayout::MANIFEST));
        CopyFolder(PackageLayout::SCENES);
        CopyFolder(PackageLayout::RESOURCES);

        std::vector<Catalog::BundleInfo> bundles;
        for (const auto& [folder, files] : GroupContent())
            bundles.push_back(WriteBundle(folder, files));
        // The lists come before the catalog because the next line moves the bundles away.
        WriteLists(bundles);
        WriteCatalog(Catalog(std::move(bundles), _manifest.labels));
    }

private:
    void CopyFolder(const std::string& folder) const {
        for (const std::string& file : ListSourceFiles(_source + folder))
            WriteWholeFile(_game + folder + '/' + file, ReadWholeFile(_source + folder + '/' + file));
    }

    /// The files of the content by top folder; the loose ones are under an empty name.
    std::map<std::string, std::vector<std::string>> GroupContent() const {
        std::map<std::string, std::vector<std::string>> groups;
        for (const std::string& file : ListSourceFiles(_source + PackageLayout::CONTENT)) {
            if (file.find('\n') != file.npos)
                throw Error("{}: a file list cannot hold a name with a line break", file);
            const size_t slash = file.find('/');
            // "src/main.lua" goes under "src" with its whole path kept, and "a.txt" goes under the
            // empty name.
            groups[slash == file.npos ? "" : file.substr(0, slash)].push_back(file);
        }
        // A misspelt folder would otherwise leave its bundle in the main game unnoticed. The empty
        // name is refused too, so loose files cannot form a sub-package.
        for (const auto& [folder, number] : _manifest.subPackageOf) {
            if (folder.empty() || !groups.contains(folder))
                throw Error("game.json: sub-package {} names \"{}\", which is no top folder of content",
                            number, folder);
        }
        return groups;
    }

    Catalog::BundleInfo WriteBundle(const std::string& folder, const std::vector<std::string>& files) const {
        std::map<std::string, std::string> contents;
        for (const std::string& file : files) {
            std::string bytes = ReadWholeFile(_source + PackageLayout::CONTENT + '/' + file);
            // Only names that end in exactly ".lua" are enciphered, and only if the manifest asks
            // for it.
            contents[file] = _manifest.encipherScripts && file.ends_with(".lua") ? LuaAsset::Encipher(bytes)
                                                                                 : std::move(bytes);
        }
        const std::string bytes = Bundle::Pack(contents);

        Catalog::BundleInfo bundle{.sha256 = Sha256(bytes), .files = files};
        // The hash is that of the packed bytes, after any enciphering. A changed bundle thus gets
        // a new name, and an unchanged one keeps its old name.
        bundle.name =
            fmt::format("{}_{}.bundle", folder.empty() ? LOOSE_FILES_BUNDLE : folder, bundle.sha256);
        // A sub-package's bundle stays out of the game folder and is written to the server alone.
        if (_manifest.subPackageOf.contains(folder))
            bundle.subPackage = _manifest.subPackageOf.at(folder);
        else
            WriteWholeFile(_game + PackageLayout::BUNDLES + '/' + bundle.name, bytes);
        WriteWholeFile(_server + '/' + bundle.name, bytes);
        return bundle;
    }

    // No list ends with a line feed: clients take every line as a key.
    void WriteLists(const std::vector<Catalog::BundleInfo>& bundles) const {
        // The main list opens with the catalog's hash and data, then names the bundles outside
        // sub-packages. With bundle A in none and B in sub-package 2, A joins the main list, and B
        // goes into the list for 2 and into the game's own list of sub-bundles.
        std::map<std::string, std::vector<std::string>> lists = {
            {AddrDef::fileListName, {AddrDef::CatalogHash(), AddrDef::CatalogData()}}};
        std::vector<std::string> subBundles;
        for (const Catalog::BundleInfo& bundle : bundles) {
            if (bundle.subPackage)
                subBundles.push_back(bundle.name);
            const std::string list = bundle.subPackage
                                         ? fmt::format(AddrDef::fileListNameSub, *bundle.subPackage)
                                         : AddrDef::fileListName;
            lists[list].push_back(bundle.name);
        }
        for (const auto& [name, keys] : lists)
            WriteWholeFile(_server + '/' + name, Join(keys, "\n"));
        // With no sub-packages this resource is not written at all.
        if (!subBundles.empty())
            WriteWholeFile(_game + PackageLayout::RESOURCES + SUB_BUNDLES_RESOURCE, Join(subBundles, "\n"));
    }

    void WriteCatalog(const Catalog& catalog) const {
        // One string serves both copies and the hash, so the hash the server gives matches the
        // catalog in either folder.
        const std::string json = catalog.ToJson();
        WriteWholeFile(_game + PackageLayout::CATALOG, json);
        WriteWholeFile(_server + '/' + AddrDef::CatalogData(), json);
        WriteWholeFile(_server + '/' + AddrDef::CatalogHash(), Sha256(json));
    }

    std::string _source;
    std::string _game;
    std::string _server;
    GameManifest _manifest;
};

/// An output folder is replaced whole, so it must not be someone's work: the source itself, for one.
void RequireReplaceable(const std::string& folder, const std::string& signOfOutput) {
    // A missing or empty folder passes. Any other must hold the file that a finished pack leaves
    // there: the catalog for the game, the main list for the server.
    if (fs::exists(folder) && !fs::is_empty(folder) && !IsFile(folder + signOfOutput))
        throw Error("{} is in the way: it is not the output of an earlier pack", folder);
}

} // namespace

void Pack(const std::string& source, const std::string& out, const PackCheck& check) {
    RequireReplaceable(out + "/game", PackageLayout::CATALOG);
    RequireReplaceable(out + "/server", std::string("/") + AddrDef::fileListName);
    // Resolving both paths catches the same folder written in two ways, and the weak form also
    // takes an output that does not exist yet.
    if (fs::weakly_canonical(source) == fs::weakly_canonical(out + "/game"))
        throw Error("{} cannot be both the source and the output", source);

    // Staged inside the output folder so that the renames at the end stay on one file system.
    const std::string staging = out + "/.packing";
    // A run that was killed may have left files here, which would otherwise end up in the new
    // output.
    fs::remove_all(staging);
    // Runs on success and on failure alike. It takes an error code because a throw while another
    // exception unwinds would end the program.
    const ScopeExit cleanUp([&] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    });
    Packer(source, staging + "/game", staging + "/server").Run();
    // Comes before the swap, so a game that fails the check never takes the place of the earlier
    // one.
    if (check)
        check(staging + "/game", staging + "/server");

    for (const std::string folder : {"/game", "/server"}) {
        // A folder cannot be renamed onto one that has files in it, so the earlier output is first
        // moved aside, as "/game.old" in the staging folder.
        if (fs::exists(out + folder))
            fs::rename(out + folder, staging + folder + ".old");
        fs::rename(staging + folder, out + folder);
    }
}

} // namespace nox
