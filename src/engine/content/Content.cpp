/*
 * Turns keys into shared asset objects. Load and LoadAll only wrap the work in a handle; it runs
 * when the handle is waited for, by the caller or by the wake task once the read-ahead's `Advance`
 * answers true. Get resolves a key through the catalogs and GetEntry makes the object, handing the
 * file's maker a way back into Get for the assets it refers to. Objects and reads are remembered
 * weakly, so an asset stays loaded through its users and the handles in `_held`.
 */
#include "engine/content/Content.h"

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "engine/content/Asset.h"
#include "engine/content/Catalogs.h"
#include "engine/content/ReadAhead.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Mailbox.h"

#include <algorithm>

namespace nox {
namespace {

std::string IdOf(const Catalog::Entry& entry) {
    return entry.bundle + '/' + entry.file;
}

/// Where the part begins in "<asset>[<part>]"; `npos` in any other key.
size_t FindPartOpening(std::string_view key) {
    // A key that ends in ']' but has no '[' also gives `npos`.
    return key.ends_with(']') ? key.find('[') : key.npos;
}

} // namespace

NOX_DESCRIBE(AssetList, "Engine.AssetList") {
    c.About("What a load of all of a label's assets gives.");
    c.ReadOnly("assets", &AssetList::assets).About("The assets, in the order of the label.");
}

Content& Content::Instance() {
    return Service<Content>();
}

LoadHandle Content::Load(std::string key, const Class& wanted) {
    return Start(key, [this, key, &wanted] { return Get(key, wanted); });
}

LoadHandle Content::LoadAll(std::string key, const Class& wanted) {
    return Start(key, [this, key, &wanted] {
        const auto list = std::make_shared<AssetList>();
        for (const Catalog::Entry& entry : Catalogs::Instance().Find(key)) {
            if (auto asset = AssetAs(GetEntry(entry), wanted))
                list->assets.push_back(std::move(asset));
        }
        // With no match, Get either throws the fitting error or finds a part: "atlas[icon]"
        // without entries of its own gives a list of one.
        if (list->assets.empty())
            list->assets.push_back(Get(key, wanted));
        return list;
    });
}

LoadHandle Content::Start(std::string key, std::function<std::shared_ptr<Object>()> work) {
    LoadHandle handle;
    handle._load = std::make_shared<LoadHandle::Load>();
    handle._load->work = std::move(work);
    // Each load finishes in a task of its own, so that the mailbox's budget spreads many over frames.
    const std::function<void()> wake = [load = std::weak_ptr(handle._load)] {
        // The load owns the read-ahead that is given this wake, so a strong pointer here could
        // keep the load alive in a circle. A wake that comes after the release does nothing.
        LoadHandle woken;
        woken._load = load.lock();
        // The order of the tests matters: a finished or released load has no `readAhead` any more,
        // so `Advance` may be called only after both checks.
        if (woken.IsValid() && !woken.IsDone() && woken._load->readAhead->Advance())
            woken.Wait();
    };
    handle._load->readAhead = std::make_shared<ReadAhead>(std::vector{std::move(key)}, wake);
    // This strong reference keeps the load going when the caller drops the handle; only Release
    // takes it out.
    _held.insert(handle._load);
    Mailbox::Main().Post(wake);
    return handle;
}

std::shared_ptr<Object> Content::Get(const std::string& key, const Class& wanted) {
    const std::span<const Catalog::Entry> entries = Catalogs::Instance().Find(key);
    for (const Catalog::Entry& entry : entries) {
        // An entry's class shows only once it is made, so those before the match are loaded too,
        // and an error in one ends the search.
        if (auto asset = AssetAs(GetEntry(entry), wanted))
            return asset;
    }
    if (!entries.empty())
        throw Error("\"{}\" is no {}", key, wanted.Name());

    const size_t open = FindPartOpening(key);
    if (open == key.npos)
        throw Error("no asset has the key \"{}\"", key);
    // The shortened key holds no '[', so this recursion goes one level deep at most.
    const auto whole = std::static_pointer_cast<Asset>(Get(key.substr(0, open), ClassOf<Asset>()));
    // For "atlas[icon]" `open` is 5 and the size 11, so 11 - 5 - 2 = 4 characters from index 6
    // give "icon".
    const std::string partName = key.substr(open + 1, key.size() - open - 2);
    if (auto part = AssetAs(whole->FindPart(partName), wanted))
        return part;
    throw Error("\"{}\" has no {} named \"{}\"", key.substr(0, open), wanted.Name(), partName);
}

AssetSource Content::Source() {
    return [this](const std::string& key, const Class& wanted) { return Get(key, wanted); };
}

bool Content::IsLoaded(std::string_view key) const {
    const std::span<const Catalog::Entry> entries = EntriesBehind(key);
    // `all_of` is true for an empty range, so an unknown key has to be ruled out first.
    return !entries.empty() &&
           std::ranges::all_of(entries, [this](const auto& entry) { return FindLoaded(entry) != nullptr; });
}

std::span<const Catalog::Entry> Content::EntriesBehind(std::string_view key) {
    const std::span<const Catalog::Entry> entries = Catalogs::Instance().Find(key);
    // When the key names no part, the opening is `npos` and `substr` gives the whole key, so the
    // second search comes back empty as well.
    return entries.empty() ? Catalogs::Instance().Find(key.substr(0, FindPartOpening(key))) : entries;
}

std::shared_ptr<Object> Content::FindLoaded(const Catalog::Entry& entry) const {
    const auto found = _loaded.find(IdOf(entry));
    auto asset = found == _loaded.end() ? nullptr : found->second.lock();
    // An object can still be held and yet no longer be alive. It counts as not loaded, and
    // GetEntry then makes a new one in its place.
    return asset && asset->IsAlive() ? asset : nullptr;
}

std::shared_ptr<Object> Content::GetEntry(const Catalog::Entry& entry) {
    if (auto asset = FindLoaded(entry))
        return asset;
    const std::string id = IdOf(entry);
    // If A refers to B and B to A, the second request for A finds the mark and throws, where it
    // would otherwise recurse without end.
    if (!_beingMade.insert(id).second)
        throw Error("{} refers to itself", entry.file);
    // Set up only after the check above, so that a refused second request leaves the first one's
    // mark alone. The read is dropped on failure too, because MakeAsset uses up its maker and a
    // later try needs a new one.
    const ScopeExit unmark([&] {
        _beingMade.erase(id);
        _reads.erase(id);
    });
    auto asset = ReadOf(entry)->MakeAsset(Source());
    _loaded[id] = asset;
    return asset;
}

std::shared_ptr<FileRead> Content::ReadOf(const Catalog::Entry& entry) {
    std::weak_ptr<FileRead>& known = _reads[IdOf(entry)];
    if (auto read = known.lock())
        return read;
    std::shared_ptr<BundleSource>& bundle = _bundles[entry.bundle];
    // A failed bundle is located anew, so that one failure does not doom every later load from it.
    if (!bundle || bundle->HasFailed())
        bundle = Catalogs::Instance().LocateBundle(entry.bundle);
    auto read = std::make_shared<FileRead>(bundle, entry.file);
    known = read;
    return read;
}

void Content::UnloadUnused() {
    const auto isUnused = [](const auto& entry) { return entry.second.expired(); };
    std::erase_if(_loaded, isUnused);
    std::erase_if(_reads, isUnused);
    // A read that is still held shares ownership of its bundle, which therefore outlives this.
    _bundles.clear();
}

} // namespace nox
