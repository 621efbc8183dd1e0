#include "engine/content/Content.h"

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "engine/content/Asset.h"
#include "engine/content/Catalogs.h"
#include "engine/scene/FrameLoop.h"

namespace nox {

Content& Content::Instance() {
    return Service<Content>();
}

Content::Content() {
    FrameLoop::Instance().Add(Phase::Completions, [this] {
        for (const LoadHandle& handle : std::exchange(_running, {}))
            handle.Wait();
    });
}

LoadHandle Content::Load(std::string key, const Class& wanted) {
    LoadHandle handle;
    handle._load = std::make_shared<LoadHandle::Load>();
    handle._load->work = [this, key = std::move(key), &wanted] { return Get(key, wanted); };
    _held.insert(handle._load);
    _running.push_back(handle);
    return handle;
}

std::shared_ptr<Object> Content::Get(const std::string& key, const Class& wanted) {
    const std::span<const Catalog::Entry> entries = Catalogs::Instance().Find(key);
    for (const Catalog::Entry& entry : entries) {
        if (auto asset = AssetAs(GetEntry(entry), wanted))
            return asset;
    }
    if (!entries.empty())
        throw Error("\"{}\" is no {}", key, wanted.Name());

    const size_t open = key.find('[');
    if (open == key.npos || !key.ends_with(']'))
        throw Error("no asset has the key \"{}\"", key);
    const auto whole = std::static_pointer_cast<Asset>(Get(key.substr(0, open), ClassOf<Asset>()));
    const std::string partName = key.substr(open + 1, key.size() - open - 2);
    if (auto part = AssetAs(whole->FindPart(partName), wanted))
        return part;
    throw Error("\"{}\" has no {} named \"{}\"", key.substr(0, open), wanted.Name(), partName);
}

AssetSource Content::Source() {
    return [this](const std::string& key, const Class& wanted) { return Get(key, wanted); };
}

std::shared_ptr<Object> Content::GetEntry(const Catalog::Entry& entry) {
    const std::string id = entry.bundle + '/' + entry.file;
    if (auto asset = _loaded[id].lock(); asset && asset->IsAlive())
        return asset;
    if (!_beingMade.insert(id).second)
        throw Error("{} refers to itself", entry.file);
    const ScopeExit unmark([&] { _beingMade.erase(id); });
    auto asset = AssetKinds::Instance().Make({entry.file, Open(entry.bundle).Read(entry.file)}, Source());
    _loaded[id] = asset;
    return asset;
}

const Bundle& Content::Open(const std::string& bundleName) {
    std::shared_ptr<Bundle>& bundle = _bundles[bundleName];
    if (!bundle)
        bundle = Catalogs::Instance().OpenBundle(bundleName);
    return *bundle;
}

void Content::UnloadUnused() {
    std::erase_if(_loaded, [](const auto& entry) { return entry.second.expired(); });
    _bundles.clear();
}

} // namespace nox
