/*
 * Puts downloaded content in front of the shipped content and starts the downloads that bring it.
 * At start, SetInternalIdTransform throws away or applies what earlier runs left on disk, installs
 * the two hooks and then opens the catalog, whose files and bundles are found through
 * MyCustomTransform. Later the three Do methods each begin a HotUpdateRun and hand it to a
 * routine, and ExecuteSlient moves a finished silent download from the staging folder into the
 * applied one. The flags, server addresses and starting keys that these steps share are in
 * HotUpdateState.
 */
#include "assets/AddrHotUpdate.h"

#include "assets/AddrDef.h"
#include "assets/HotUpdateRun.h"
#include "assets/HotUpdateState.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/content/Package.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Application.h"
#include "net/Download.h"
#include "net/HttpManager.h"
#include "scripting/LuaManager.h"
#include "shell/ScheduleManager.h"

#include <set>

namespace nox {
namespace {

// The application version that the updates on disk belong to. SetInternalIdTransform takes a value
// other than the running version as an upgrade.
constexpr const char* FULL_VERSION_KEY = "app_full_version";
constexpr const char* UPDATE_VERSION_KEY = "app_update_version";

HotUpdateState& State() {
    return HotUpdateState::Instance();
}

// A sibling of the applied folder, not a child: "hot_sub_tmp" beside "hot". Bundles in it survive
// the deletion of "hot".
std::string KeptBundlesFolder() {
    return AddrHotUpdate::GetAddressWritePath() + "_sub_tmp";
}

// Saves downloaded sub-packages from the deletion that follows, by moving the bundles that the
// "subbundles" resource lists, one name to a line. SetInternalIdTransform moves them back. An
// exception ends the loop and is logged, and the discard goes on.
void SetSubPackagesAside() {
    try {
        for (const std::string& line : Split(FileUtils::ReadBytesFromRes("subbundles").value_or(""), '\n')) {
            const std::string bundle = AddrHotUpdate::GetAddressWritePath() + '/' + line;
            // Passes over sub-packages that were not downloaded, and also an empty line, which
            // would name the applied folder itself.
            if (!IsFile(bundle))
                continue;
            const std::string kept = KeptBundlesFolder() + '/' + line;
            FileUtils::CreateFileDirectory(kept);
            MoveFile(bundle, kept);
        }
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
}

// The version is stored last, so an upgrade that is cut short is done again. Updates that cannot be deleted,
// as from a read-only disk, do not fit this version, and so the run passes over them.
void DiscardUpdatesOfOtherVersion() {
    // Has to come before the deletions, since the bundles to keep lie in the first folder that
    // goes.
    SetSubPackagesAside();
    try {
        FileUtils::DeleteDirectory(AddrHotUpdate::GetAddressWritePath());
        FileUtils::DeleteDirectory(AddrHotUpdate::GetAddressWriteTempPath());
        FileUtils::DeleteDirectory(HotUpdateState::SubPackageFolder());
    } catch (const std::exception& error) {
        Log::Warning(
            "this run reads only the shipped content, since the updates of another version cannot be "
            "deleted: {}",
            error.what());
        // Makes both catalog and bundle lookups answer with shipped paths. The early return leaves
        // the stored version as it was, so the next start sees an upgrade again and retries the
        // deletion.
        State().passesOverApplied = true;
        return;
    }
    Settings::Instance().SetText(UPDATE_VERSION_KEY, "");
    Settings::Instance().SetText(FULL_VERSION_KEY, Application::Instance().version);
}

// Brings a running game onto content that has just been moved into the applied folder: the newer
// catalogs are added first, so that the scripts start again with them in place.
void UpdateCatalogsAndRestart() {
    Catalogs& catalogs = Catalogs::Instance();
    for (auto& locator : Catalogs::ReadUpdates(catalogs.CheckForUpdates()())())
        catalogs.Add(std::move(locator));
    // Set ahead of the restart, so that the new scripts can already read it as
    // AddrHotUpdate.isReload.
    State().isReload = true;
    LuaManager::Instance().InitLuaEnv();
}

// Before the catalog has started no bundle is open, and one that it does not name is never read in this run.
// A bundle that cannot be deleted now is deleted at a later start.
void DeleteSupersededBundles(const Catalog& catalog) {
    std::set<std::string> named;
    for (const Catalog::BundleInfo& bundle : catalog.Bundles())
        named.insert(bundle.name);
    const std::string applied = AddrHotUpdate::GetAddressWritePath();
    try {
        for (const std::string& file : ListFiles(applied)) {
            // The ending spares the catalog files, which share this folder: "catalog_0.8.8.json"
            // is not among the named bundles, yet it must stay.
            if (file.ends_with(AddrDef::bundleEnding) && !named.contains(file))
                FileUtils::DeleteFile(applied + '/' + file);
        }
    } catch (const std::exception& error) {
        Log::Warning("bundles of an earlier update stay until a later start: {}", error.what());
    }
}

// Picks between up to three places for a catalog file. An id that does not end in the name, or a
// run that passes over updates, keeps the id unchanged. Otherwise a staged copy wins while
// canReadTmpCatalog is set, and the applied folder comes last.
std::string LocateCatalogFile(const std::string& internalId, const std::string& name) {
    if (!internalId.ends_with(name) || State().passesOverApplied)
        return internalId;
    std::string staged = AddrHotUpdate::GetAddressWriteTempPath() + '/' + name;
    if (State().canReadTmpCatalog && IsFile(staged))
        return staged;
    // Answered without a look at the disk, unlike the bundles in MyCustomTransform, which fall
    // back to the shipped folder.
    return AddrHotUpdate::GetAddressWritePath() + '/' + name;
}

/// Hands the lines of the list to the routine that `start` makes. When the list cannot be had, the run
/// answers "none", and a flow that is named logs why; the silent one logs nothing.
void FetchList(std::optional<std::string_view> flow, const std::string& url, const std::string& list,
               const std::shared_ptr<HotUpdateRun>& run,
               const std::function<Routine(HotUpdateRun::Keys)>& start) {
    HttpManager::Instance().get(
        url + '/' + list,
        [start](std::string_view lines) {
            ScheduleManager::Instance().StartRoutine(start(Split(lines, '\n')));
        },
        [run, flow = std::optional<std::string>(flow), url](std::string_view failure) {
            // This is the captured string, not the view that was passed in: the request can finish
            // after FetchList has returned, when the text behind a view may be gone.
            if (flow)
                Log::Info("[AddrHotUpdate] {} fail! {} {}", *flow, url, ForLog(failure));
            run->End(false);
        });
}

} // namespace

NOX_DESCRIBE(AddrHotUpdate, "AddrHotUpdate") {
    c.About("The hot update: downloads newer content from the update server and runs it in place of the "
            "shipped one.");
    c.Constructor("AddrHotUpdate()", [] {
         return std::make_shared<AddrHotUpdate>();
     }).About("A new hot updater; scripts use Instance.");
    c.StaticReadOnly("Instance", &AddrHotUpdate::Instance).About("The one hot updater.");
    c.Constant("isOpen", AddrHotUpdate::isOpen).About("Always true: the hot update is on.");
    // The function returns a reference into the shared state, so an assignment by a script changes
    // the field itself. The same goes for the three properties below.
    c.StaticProperty("playMode", []() -> int& {
         return State().playMode;
     }).About("Kept for the scripts; the host never reads it.");
    c.StaticProperty("isReload", []() -> bool& {
         return State().isReload;
     }).About("Whether a hot update has restarted the scripts.");
    c.StaticProperty("totalNum", []() -> int& {
         return State().totalNum;
     }).About("How many files the running download must fetch.");
    c.StaticProperty("curNum", []() -> int& {
         return State().curNum;
     }).About("How many of them it has started.");
    c.Method("DoDownLoad(url, onComplete, onProgress)", &AddrHotUpdate::DoDownLoad)
        .About("Brings the content up to date from the server at url, then restarts the scripts; onComplete "
               "gets \"complete\" when an update was applied or \"none\" when there was none or it was "
               "rolled back, and onProgress fractions from 0 to 1 while bundles download.");
    c.Method("DoSlientDownload(url, onComplete, onProgress)", &AddrHotUpdate::DoSlientDownload)
        .About("Downloads what is new at url while the game runs, to be applied at the next start or by "
               "ExecuteSlient; onComplete gets \"complete\", or \"none\" when nothing was new or anything "
               "failed, the file list too, and onProgress fractions from 0 to 1.");
    c.Method("DoDownloadSubPackage(url, index, onComplete, onProgress)", &AddrHotUpdate::DoDownloadSubPackage)
        .About("Downloads the bundles of sub-package index from url; onComplete gets \"complete\", or "
               "\"none\" when anything failed, the file list too, and onProgress fractions from 0 to 1.");
    c.Static("ExecuteSlient(isInit)", &AddrHotUpdate::ExecuteSlient)
        .About("Applies a silent update that has been downloaded; with false, the scripts restart at once. "
               "Answers whether one was applied.");
    c.Static("GetAddressWritePath()", &AddrHotUpdate::GetAddressWritePath)
        .About("The folder of applied updates.");
    c.Static("GetAddressWriteTempPath()", &AddrHotUpdate::GetAddressWriteTempPath)
        .About("The folder in which downloads wait to be applied.");
    c.Static("GetAddressLoadPath()", &AddrHotUpdate::GetAddressLoadPath)
        .About("The folder of the shipped bundles, ending in \"/\".");
    // The last argument repeats the default of isWWw, because a pointer to a method does not carry
    // its default arguments.
    c.Method("GetContentRuntimePath(isWWw)", &AddrHotUpdate::GetContentRuntimePath, false)
        .About("The folder of applied updates, with \"file://\" in front when isWWw is true.");
}

AddrHotUpdate& AddrHotUpdate::Instance() {
    return Service<AddrHotUpdate>();
}

// The order matters: leftovers on disk are settled before the catalog opens, and superseded
// bundles can be told apart only once it has been read.
void AddrHotUpdate::SetInternalIdTransform() {
    const bool isUpgrade = Settings::Instance().GetText(FULL_VERSION_KEY) != Application::Instance().version;
    if (isUpgrade)
        DiscardUpdatesOfOtherVersion();
    // Also without an upgrade: the last start may have died before it got here. What cannot move now is
    // moved at a later start, and until then its sub-packages are missing.
    if (IsFolder(KeptBundlesFolder()))
        Guarded([] { UpdateFolder(KeptBundlesFolder()).MoveInto(GetAddressWritePath()); });
    // After an upgrade the staged files belong to the older version and have been discarded or are
    // passed over, so they must not be applied.
    if (!isUpgrade)
        ExecuteSlient(true);

    // Installed before Initialize, because the catalog's own files are located through the
    // transform too. Without it the shipped catalog would be read even when an update is applied.
    Locations::Instance().transform = MyCustomTransform;
    Locations::Instance().webRequestHook = EditWebRequestURL;

    const std::string& package = Application::Instance().packageFolder;
    State().initLocator =
        Catalogs::Instance().Initialize(package + PackageLayout::CATALOG, package + PackageLayout::BUNDLES,
                                        package + PackageLayout::CONTENT + '/' + AddrDef::catalogName);
    // Remembers what the catalog named at the start of this run; catalogs that an update adds
    // later are not counted in here.
    const std::vector<std::string>& keys = State().initLocator->catalog.Keys();
    State().initKeys.insert(keys.begin(), keys.end());
    if (!State().passesOverApplied)
        DeleteSupersededBundles(State().initLocator->catalog);
}

bool AddrHotUpdate::ExecuteSlient(bool isInit) {
    const std::string mark = Settings::Instance().GetText(HotUpdateState::PENDING_KEY);
    Log::Info("[AddrHotUpdate] hot_slient_result {}", mark);
    if (mark != HotUpdateState::PENDING)
        return false;
    try {
        // Else the update would be applied again at the next start, from what this one left of it.
        Settings::Instance().DeleteSaved(HotUpdateState::PENDING_KEY);
        // Follows the removal of the mark: if that throws, the staged files have not been touched.
        UpdateFolder(GetAddressWriteTempPath()).MoveInto(GetAddressWritePath());
        Log::Info("[AddrHotUpdate] ExecuteSlient {}", mark);
        // At start, moving the files is enough, since neither the catalog nor the Lua host has
        // started. In a running game both have to be renewed.
        if (!isInit)
            UpdateCatalogsAndRestart();
        return true;
    } catch (const std::exception& error) {
        Log::Info(error.what());
        return false;
    }
}

void AddrHotUpdate::DoDownLoad(const std::string& url, OnComplete onComplete, OnProgress onProgress) {
    const auto run =
        HotUpdateRun::Begin(GetAddressWriteTempPath(), std::move(onComplete), std::move(onProgress));
    // Without a run the call ends before hostUrl is set, so it cannot redirect the requests of a
    // flow that is under way.
    if (!run)
        return;
    State().hostUrl = url;
    Log::Info("==== ggg AddrHotUpdate hostUrl {}", url);
    ScheduleManager::Instance().StartRoutine(HotUpdateRun::StartDownload(run));
}

void AddrHotUpdate::DoSlientDownload(const std::string& url, OnComplete onComplete, OnProgress onProgress) {
    const auto run =
        HotUpdateRun::Begin(GetAddressWriteTempPath(), std::move(onComplete), std::move(onProgress));
    if (!run)
        return;
    State().hostUrl = url;
    Log::Info("[AddrHotUpdate] DoSlientDownload hostUrl {}", url);
    // The missing flow name keeps a failed list out of the log; the caller still hears "none".
    FetchList(std::nullopt, url, AddrDef::fileListName, run, [run](HotUpdateRun::Keys keys) {
        return HotUpdateRun::StartSlientDownload(run, std::move(keys));
    });
}

// Works with a staging folder and a server address of its own, and so leaves hostUrl, which
// EditWebRequestURL puts into requests, as it is.
void AddrHotUpdate::DoDownloadSubPackage(const std::string& url, int index, OnComplete onComplete,
                                         OnProgress onProgress) {
    const auto run =
        HotUpdateRun::Begin(HotUpdateState::SubPackageFolder(), std::move(onComplete), std::move(onProgress));
    if (!run)
        return;
    State().hostUrlSub = url;
    Log::Info("[AddrHotUpdate] DoDownloadSubPackage hostUrl {} {}", url, index);
    // The index goes into the list's name: 3 gives "0filelist3.txt".
    FetchList("DoDownloadSubPackage", url, fmt::format(AddrDef::fileListNameSub, index), run,
              [run, index](HotUpdateRun::Keys keys) {
                  return HotUpdateRun::StartSubpackageDownload(run, std::move(keys), index);
              });
}

// Decides anew at each call by looking at the disk, so a bundle that is applied during the run is
// found by the next lookup. For the key "a.bundle" the answer is "a.bundle" in the applied folder
// if that file exists, else the one in the shipped folder.
std::string AddrHotUpdate::MyCustomTransform(const Location& location) {
    if (location.kind == Location::Kind::CatalogData)
        return LocateCatalogFile(location.internalId, AddrDef::CatalogData());
    if (location.kind == Location::Kind::CatalogHash)
        return LocateCatalogFile(location.internalId, AddrDef::CatalogHash());
    const std::string applied = GetAddressWritePath() + '/' + location.primaryKey;
    return !State().passesOverApplied && IsFile(applied) ? applied
                                                         : GetAddressLoadPath() + location.primaryKey;
}

// Sends content requests to the server that the scripts named. The first URL with a slash teaches
// it the part to replace: "OLD/catalog_0.8.8.hash" gives "OLD", and with the host "NEW" the
// request goes to "NEW/catalog_0.8.8.hash".
void AddrHotUpdate::EditWebRequestURL(HttpRequest& request) {
    HotUpdateState& state = State();
    std::string& url = request.query.url;
    // Learned even while no host is set, and kept afterwards, so later requests are matched
    // against the same prefix.
    if (const size_t slash = url.rfind('/'); state.replaceUrl.empty() && slash != url.npos)
        state.replaceUrl = url.substr(0, slash);
    if (!state.hostUrl.empty() && !state.replaceUrl.empty())
        url = ReplaceAll(url, state.replaceUrl, state.hostUrl);
}

std::string AddrHotUpdate::GetAddressWritePath() {
    // No slash is put in between, so GetWritePath has to end in one.
    return FileUtils::GetWritePath() + "hot";
}

std::string AddrHotUpdate::GetAddressWriteTempPath() {
    return FileUtils::GetWritePath() + "hot_temp";
}

std::string AddrHotUpdate::GetAddressLoadPath() {
    return Application::Instance().packageFolder + PackageLayout::BUNDLES + '/';
}

std::string AddrHotUpdate::GetContentRuntimePath(bool isWWw) const {
    return isWWw ? fmt::format("file://{0}", GetAddressWritePath()) : GetAddressWritePath();
}

} // namespace nox
