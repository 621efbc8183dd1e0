/*
 * Downloads updated bundles into a staging folder, checks them there, and only then moves them
 * into place or marks them as ready. Begin hands out a run for a folder, one of the three Start
 * routines drives it, and End frees the folder and answers the caller. The steps between give
 * false or throw; Contained turns a throw into the same empty answer, so each Start routine has
 * one failure path. The flows take their URLs from HotUpdateState, which must hold them before a
 * run starts.
 */
#include "assets/HotUpdateRun.h"

#include "assets/AddrDef.h"
#include "assets/HotUpdateState.h"
#include "assets/ResManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Settings.h"
#include "engine/content/Content.h"
#include "engine/scene/Background.h"
#include "net/Download.h"
#include "scripting/LuaManager.h"
#include "shell/ScheduleManager.h"

namespace nox {
namespace {

// The pointers are weak, so a run that is dropped without End leaves an expired entry, which Begin
// treats as a free folder.
struct RunsByFolder : std::map<std::string, std::weak_ptr<HotUpdateRun>> {};

HotUpdateState& State() {
    return HotUpdateState::Instance();
}

bool IsStartingKey(const std::string& key) {
    return State().initKeys.contains(key);
}

/// Logs an error of the steps, and then answers false or empty.
template <class T>
RoutineOf<T> Contained(RoutineOf<T> steps) {
    // The co_await has to stand inside the try, because an error of the steps comes out where they
    // are awaited. After a catch the answer is T(): false for bool, an empty list for Keys.
    try {
        co_return co_await std::move(steps);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    co_return T();
}

/// The catalog's files are read whole, as texts are; a bundle may be as long as any download.
size_t MaxLengthOf(const std::string& key) {
    if (key == AddrDef::CatalogHash() || key == AddrDef::CatalogData())
        return Service<RequestLimits>().text;
    return std::numeric_limits<size_t>::max();
}

// Lets the staged catalog be read until the returned guard goes out of scope. The caller must keep
// the guard in a variable; dropped at once, it would lower the flag before the read.
[[nodiscard]] auto ReadStagedCatalog() {
    State().canReadTmpCatalog = true;
    return ScopeExit([] { State().canReadTmpCatalog = false; });
}

void AddDigests(const Catalog& catalog, UpdateFolder::Digests& digests) {
    for (const Catalog::BundleInfo& bundle : catalog.Bundles())
        digests[bundle.name] = bundle.sha256;
}

/// Those of the starting catalog, and of the catalogs in use.
UpdateFolder::Digests KnownDigests() {
    UpdateFolder::Digests digests;
    // The starting catalog goes in first, so that a catalog in use which has a bundle of the same
    // name replaces its digest.
    AddDigests(State().initLocator->catalog, digests);
    for (const auto& locator : Catalogs::Instance().InUse())
        AddDigests(locator->catalog, digests);
    return digests;
}

} // namespace

std::shared_ptr<HotUpdateRun> HotUpdateRun::Begin(const std::string& folder, OnComplete onComplete,
                                                  OnProgress onProgress) {
    std::weak_ptr<HotUpdateRun>& running = Service<RunsByFolder>()[folder];
    // An expired entry is either new, made by the lookup above, or left by a dropped run. A
    // refusal returns before the counters are reset, so the download under way keeps its count.
    if (!running.expired()) {
        Log::Info("[AddrHotUpdate] another download is using {}", folder);
        ScheduleManager::Instance().Once([onComplete] { onComplete("none"); }, 0);
        return nullptr;
    }
    auto run = std::make_shared<HotUpdateRun>(folder, std::move(onComplete), std::move(onProgress));
    running = run;
    State().totalNum = 0;
    State().curNum = 0;
    return run;
}

HotUpdateRun::HotUpdateRun(std::string folder, OnComplete onComplete, OnProgress onProgress)
    : _folder(std::move(folder)), _onComplete(std::move(onComplete)), _onProgress(std::move(onProgress)) {}

// The folder is free before the scripts hear, since they may start the next flow at once.
void HotUpdateRun::End(bool isComplete) {
    Service<RunsByFolder>().erase(_folder.Path());
    Guarded([&] { std::exchange(_onComplete, nullptr)(isComplete ? "complete" : "none"); });
}

// The foreground flow. The run is passed by value: the routine's frame keeps it alive, and with it
// the claim on the folder, until End.
Routine HotUpdateRun::StartDownload(std::shared_ptr<HotUpdateRun> run) {
    // Taken before any step can add a catalog, since RollBack restores exactly this list.
    const Locators snapshot = Catalogs::Instance().InUse();
    const Keys catalogs = co_await Contained(run->FindCatalogUpdates());
    // No update and a failed check look the same here, as both give an empty list.
    if (catalogs.empty()) {
        // Even a run that failed at its first step answers outside the call that started it.
        co_await EndOfFrame();
        run->_folder.Delete();
        Log::Info("AddrHotUpdate 没有需要更新的资源，直接进入游戏即可 1");
        co_return run->End(false);
    }

    Log::Info("AddrHotUpdate 检测到资源目录更新:{}", catalogs.size());
    const bool isSuc = co_await Contained(run->UpdateAndCommit(catalogs));
    if (!isSuc) {
        run->RollBack(snapshot);
        co_return run->End(false);
    }

    Log::Info("AddrHotUpdate 热更流程结束");
    // Read before End, which empties _onComplete; afterwards it would be false for every run.
    const bool restarts = static_cast<bool>(run->_onComplete);
    run->End(true);
    // No cached handle is released: the scripts' own unload function decides what is read anew.
    if (restarts) {
        State().isReload = true;
        LuaManager::Instance().InitLuaEnv();
    }
}

RoutineOf<HotUpdateRun::Keys> HotUpdateRun::FindCatalogUpdates() const {
    BeginStaging();
    bool isFail = false;
    const Keys files = {AddrDef::CatalogHash(), AddrDef::CatalogData()};
    for (const std::string& file : files) {
        const auto download =
            co_await Download(State().hostUrl + '/' + file, _folder.PathOf(file), {}, MaxLengthOf(file));
        // The second file is tried even when the first has failed; one miss is enough to report no
        // updates.
        isFail |= !download;
    }
    if (isFail)
        co_return Keys();
    // The guard lives in the routine's frame across the co_await, so the flag stays up until the
    // check has finished.
    const auto staged = ReadStagedCatalog();
    co_return co_await InBackground(Catalogs::Instance().CheckForUpdates());
}

// Adds the new catalogs before their bundles are downloaded, so a failure after that leaves them
// in use; StartDownload answers a false with RollBack.
RoutineOf<bool> HotUpdateRun::UpdateAndCommit(Keys catalogs) const {
    Locators updated;
    {
        // The inner block lowers the flag as soon as the catalogs are read, before the long
        // downloads.
        const auto staged = ReadStagedCatalog();
        updated = co_await InBackground(Catalogs::ReadUpdates(catalogs));
    }
    Keys diff;
    for (const auto& locator : updated) {
        Catalogs::Instance().Add(locator);
        for (const std::string& key : locator->catalog.Keys()) {
            // A name that two catalogs share is listed twice; the second time, _downloadKeys finds
            // the file and only counts it.
            if (key.ends_with(AddrDef::bundleEnding) && !IsStartingKey(key))
                diff.push_back(key);
        }
    }
    // An update that brings no bundle beyond the starting ones gives false as well, and so is
    // rolled back.
    const bool isSuc = co_await _downloadKeys(diff, State().hostUrl, Counting::Shared);
    if (!isSuc || diff.empty())
        co_return false;
    // Throws when a required bundle is missing, which keeps the move below from running.
    co_await CheckStaged(SubPackages::Required);
    _folder.MoveInto(AddrHotUpdate::GetAddressWritePath());
    co_return true;
}

// Takes out all catalogs, since some of the update's may be among them, and adds those of the
// snapshot again in their old order. Cached handles go too, so that later loads are made against
// the restored catalogs.
void HotUpdateRun::RollBack(const Locators& snapshot) const {
    _folder.Delete();
    Log::Info("AddrHotUpdate 热更流程下载失败{}", snapshot.size());
    Catalogs::Instance().RemoveAll();
    Content::Instance().UnloadUnused();
    ResManager::Instance().ReleaseHandles();
    for (const auto& locator : snapshot)
        Catalogs::Instance().Add(locator);
}

// The silent flow stops at a marked staging folder: it moves nothing to the write path, adds no
// catalog and does not restart Lua.
Routine HotUpdateRun::StartSlientDownload(std::shared_ptr<HotUpdateRun> run, Keys keys) {
    const bool isSuc = co_await Contained(run->StageAndMark(std::move(keys)));
    if (isSuc)
        Log::Info("AddrHotUpdate 热更流程结束 {}", Settings::Instance().GetText(HotUpdateState::PENDING_KEY));
    else
        Log::Info("AddrHotUpdate 热更流程下载失败");
    run->End(isSuc);
}

RoutineOf<bool> HotUpdateRun::StageAndMark(Keys keys) const {
    BeginStaging();
    // When this leaves no key, the run ends with "none" and sets no mark.
    std::erase_if(keys, [](const std::string& key) { return key.empty() || IsStartingKey(key); });
    const bool isSuc = co_await _downloadKeys(keys, State().hostUrl, Counting::Shared);
    if (!isSuc || keys.empty())
        co_return false;
    co_await CheckStaged(SubPackages::Optional);
    // Written last, after the check, so a run that stops halfway leaves no mark; BeginStaging has
    // removed the old one.
    Settings::Instance().SetTextSaved(HotUpdateState::PENDING_KEY, HotUpdateState::PENDING);
    co_return true;
}

Routine HotUpdateRun::StartSubpackageDownload(std::shared_ptr<HotUpdateRun> run, Keys keys, int index) {
    const bool isSuc = co_await Contained(run->InstallSubPackage(std::move(keys)));
    if (isSuc)
        Log::Info("AddrHotUpdate 下载分包结束 {}", index);
    else
        Log::Info("AddrHotUpdate 下载分包下载失败 {}", index);
    run->End(isSuc);
}

// Installs at once and leaves the silent flow's mark alone. Its filter is the reverse of
// StageAndMark's: it keeps just the bundles that are starting keys. With no key left it still
// checks, moves and gives true.
RoutineOf<bool> HotUpdateRun::InstallSubPackage(Keys keys) const {
    FileUtils::CreateDirectory(_folder.Path());
    std::erase_if(keys, [](const std::string& key) {
        return !key.ends_with(AddrDef::bundleEnding) || !IsStartingKey(key);
    });
    const bool isSuc =
        co_await _downloadKeys(keys, State().hostUrlSub, Counting::Own, AddrHotUpdate::GetAddressWritePath());
    if (!isSuc)
        co_return false;
    co_await _folder.CheckBundles(KnownDigests());
    _folder.MoveInto(AddrHotUpdate::GetAddressWritePath());
    co_return true;
}

// The mark goes first: it vouches for the folder as it was checked. Bundles of an earlier run may stay, since
// their names say what is in them, but a catalog is always fetched anew.
void HotUpdateRun::BeginStaging() const {
    Settings::Instance().DeleteSaved(HotUpdateState::PENDING_KEY);
    FileUtils::CreateDirectory(_folder.Path());
    _folder.DeleteCatalog();
}

// Fetches the keys one after another and stops at the first failure; what has arrived stays in the
// folder for the caller to keep or delete.
RoutineOf<bool> HotUpdateRun::_downloadKeys(Keys diff, std::string urlRoot, Counting counting,
                                            std::string installed) const {
    const int total = static_cast<int>(diff.size());
    int finished = 0;
    // Progress over the whole list, by files and not by bytes. With 4 keys, one finished and the
    // second half done, it is (1 + 0.5) / 4 = 0.375. An empty list never enters the loop, so there
    // is no division by 0.
    const Callback<void(float)> report = [&](double fraction) {
        Guarded([&] { _onProgress((finished + fraction) / total); });
    };
    for (const std::string& key : diff) {
        if (counting == Counting::Shared) {
            State().totalNum = total;
            State().curNum = finished + 1;
        }
        const std::string local = _folder.PathOf(key);
        // The key is escaped for the URL alone; the local path is made from the plain key.
        const std::string url = urlRoot + '/' + EscapeUrlPath(key);
        Log::Info("AddrHotUpdate 下载资源:{}", url);
        // A staged file wins; `installed` counts only when it was given and the folder lacks the
        // file.
        const std::string present = IsFile(local) || installed.empty() ? local : installed + '/' + key;
        if (IsFile(present)) {
            Log::Info("AddrHotUpdate 文件已经存在 {}", present);
        } else {
            const auto download = co_await Download(url, local, report, MaxLengthOf(key));
            if (!download)
                co_return false;
        }
        // Goes out before `finished` grows: for the second of 4 keys it gives (1 + 1) / 4 = 0.5,
        // where after the increment it would give 0.75.
        report(1);
        ++finished;
        // Lets a frame pass after each key, so that a long list of files already present does not
        // run through in one frame.
        co_await EndOfFrame();
    }
    co_return true;
}

Routine HotUpdateRun::CheckStaged(SubPackages subPackages) const {
    const std::optional<Catalog> staged = co_await InBackground(&UpdateFolder::CheckCatalog, _folder);
    UpdateFolder::Digests digests = KnownDigests();
    if (staged) {
        for (const Catalog::BundleInfo& bundle : staged->Bundles()) {
            // With Optional, as in the silent flow, a subpackage's bundle may be missing. With
            // Required, each bundle that is not a starting key must be in the folder.
            const bool isRequired = !bundle.subPackage || subPackages == SubPackages::Required;
            if (isRequired && !IsStartingKey(bundle.name) && !IsFile(_folder.PathOf(bundle.name)))
                throw Error("the update lacks {}, which its catalog names", bundle.name);
        }
        // Added last, so the staged catalog's digest wins over a known one for a bundle of the
        // same name.
        AddDigests(*staged, digests);
    }
    co_await _folder.CheckBundles(std::move(digests));
}

} // namespace nox
