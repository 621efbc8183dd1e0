#pragma once

#include "assets/AddrHotUpdate.h"
#include "assets/UpdateFolder.h"
#include "engine/content/Catalogs.h"

namespace nox {

/// One run of one of the hot update's three flows. It has its folder to itself until it has answered or is
/// dropped. An error inside it is logged, and ends it as a failed download does; one that the scripts'
/// functions raise is theirs, and it goes on. Main thread only.
class HotUpdateRun {
public:
    using OnComplete = AddrHotUpdate::OnComplete;
    using OnProgress = AddrHotUpdate::OnProgress;
    using Keys = std::vector<std::string>;

    /// Resets the counters. When another run has the folder, changes nothing and answers null; the caller
    /// then hears "none" in the next frame.
    static std::shared_ptr<HotUpdateRun> Begin(const std::string& folder, OnComplete onComplete,
                                               OnProgress onProgress);

    static Routine StartDownload(std::shared_ptr<HotUpdateRun> run);
    static Routine StartSlientDownload(std::shared_ptr<HotUpdateRun> run, Keys keys);
    static Routine StartSubpackageDownload(std::shared_ptr<HotUpdateRun> run, Keys keys, int index);

    HotUpdateRun(std::string folder, OnComplete onComplete, OnProgress onProgress);

    /// Frees the folder and answers, once.
    void End(bool isComplete);

private:
    enum class Counting { Shared, Own };
    enum class SubPackages { Required, Optional };

    RoutineOf<Keys> FindCatalogUpdates() const;
    RoutineOf<bool> UpdateAndCommit(Keys catalogs) const;
    void RollBack(const Locators& snapshot) const;
    RoutineOf<bool> StageAndMark(Keys keys) const;
    RoutineOf<bool> InstallSubPackage(Keys keys) const;

    void BeginStaging() const;
    /// A key whose file is here, or in `installed`, is not fetched again.
    RoutineOf<bool> _downloadKeys(Keys diff, std::string urlRoot, Counting counting,
                                  std::string installed = "") const;
    Routine CheckStaged(SubPackages subPackages) const;

    UpdateFolder _folder;
    OnComplete _onComplete;
    OnProgress _onProgress;
};

} // namespace nox
