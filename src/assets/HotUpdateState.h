#pragma once

#include "engine/base/Services.h"
#include "engine/content/Catalogs.h"
#include "shell/FileUtils.h"

#include <unordered_set>

namespace nox {

/// What the hot update's start hook, its hooks and its flows share. Main thread only.
struct HotUpdateState {
    /// The setting that holds `PENDING` while a checked update waits in the staging folder.
    static constexpr const char* PENDING_KEY = "hot_slient_result";
    static constexpr const char* PENDING = "suc";

    static HotUpdateState& Instance() { return Service<HotUpdateState>(); }

    static std::string SubPackageFolder() { return FileUtils::GetWritePath() + "hot_sub"; }

    /// For the scripts' own use.
    int playMode = -1;
    /// An update has restarted Lua.
    bool isReload = false;
    /// The files that a foreground or silent run has to fetch, and has begun. Scripts and other flows may
    /// change these, so no outcome depends on them.
    int totalNum = 0;
    int curNum = 0;

    /// The base URL of the last foreground or silent update.
    std::string hostUrl;
    std::string hostUrlSub;
    /// What `hostUrl` replaces in the engine's requests for content.
    std::string replaceUrl;
    /// The staged catalog is read in preference to the applied one.
    bool canReadTmpCatalog = false;
    /// The applied updates are of another version, and could not be deleted.
    bool passesOverApplied = false;

    /// The catalog that the application started with, and its keys.
    std::shared_ptr<const Locator> initLocator;
    std::unordered_set<std::string> initKeys;
};

} // namespace nox
