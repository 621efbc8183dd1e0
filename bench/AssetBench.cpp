/*
 * Times finding and loading text assets, and counts what repeated changes of scene leave behind.
 * The two lookup benchmarks share one helper and one set of keys, so that a cached load through
 * the resource manager can be set against a bare hash map; the bundle benchmark asks the content
 * layer instead. The targets at the end name benchmarks and counters by string, so a renamed
 * benchmark or a changed argument has to be carried over to them.
 */
#include "assets/ResManager.h"
#include "engine/base/Files.h"
#include "engine/content/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "support/Targets.h"
#include "support/TestGame.h"

#include <malloc.h>

namespace nox::bench {
namespace {

constexpr int KEY_COUNT = 1000;

std::string KeyOf(int64_t number) {
    return fmt::format("texts/chapter/dialogue_{}.txt", number);
}

/// Gives the game a bundle of texts, without the wait for as many source files.
void AddTexts(const test::TestGame& game, int64_t count) {
    test::Files files;
    Catalog::BundleInfo bundle{"texts.bundle"};
    // `emplace_back` returns the stored name, so one expression both lists the file in the bundle
    // and keys its text. The width pads each text to 1,000 characters: file 7 is 999 spaces and a
    // "7".
    for (int64_t i = 0; i < count; ++i)
        files[bundle.files.emplace_back(KeyOf(i))] = fmt::format("{:>1000}", i);
    WriteWholeFile(game.GameFolder() + PackageLayout::BUNDLES + '/' + bundle.name, Bundle::Pack(files));
    // The catalog takes a copy of `bundle`, so its list of files has to be complete by now.
    Catalogs::Instance().Add(std::make_shared<Locator>(Locator{"texts", "", Catalog({bundle}, {})}));
}

template <class Find>
void FindEveryKey(benchmark::State& state, const Find& find) {
    std::vector<std::string> keys;
    // This first pass fills the cache or the map outside the timing, so that the measured passes
    // find keys that are already there.
    for (int i = 0; i < KEY_COUNT; ++i)
        find(keys.emplace_back(KeyOf(i)));
    Measure(state, [&] {
        for (const std::string& key : keys)
            benchmark::DoNotOptimize(find(key));
    });
}

void CachedLoad(benchmark::State& state) {
    const test::TestGame game;
    AddTexts(game, KEY_COUNT);
    ResManager& loader = ResManager::Instance();
    FindEveryKey(state, [&](const std::string& key) { return loader.GetTextAsset(key); });
}

void MapLookup(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    // `[]` inserts a missing key with 0, which happens in the first, untimed pass.
    FindEveryKey(state, [&](const std::string& key) { return map[key]; });
}

void LoadFromBundle(benchmark::State& state) {
    const test::TestGame game;
    AddTexts(game, state.range());
    const std::string key = KeyOf(0);
    const auto load = [&] { benchmark::DoNotOptimize(Content::Instance().Get(key, ClassOf<TextAsset>())); };
    // One load beforehand opens the bundle, as the target is about loads from an open one.
    load();
    Measure(state, load);
}

void SceneRounds(benchmark::State& state) {
    test::TestGame game({{"content/hero.prefab", R"({"name": "Hero", "children": [{"name": "Arm"}]})"},
                         {"content/Level.scene", R"({"objects": [{"name": "Level"}]})"}});
    game.Run(R"(function nox.emit() end
        function round()
            local res = Host.ResManager.Instance
            E.SceneObject.Destroy(res:GetSceneObject('hero'))
            res:UninstantiateObject(res:InstantiateObject('hero.prefab'))
            res:InstantiateObjectAsyn('hero.prefab')
            res:LoadSceneAsync('Level')
        end)");
    const auto play = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            game.Run("round()");
            game.StepUntil([] { return !ResManager::Instance().IsLoadingScene(); });
        }
        // Lua runs finalizers in one collection and frees their objects in the next, so it takes
        // two to let go of everything.
        game.Run("collectgarbage(); collectgarbage()");
        return std::pair(static_cast<double>(Content::Instance().LiveHandleCount()),
                         static_cast<double>(mallinfo2().uordblks) / 1024);
    };
    // Lua's tables first grow to the size that this much garbage needs.
    const auto before = play(1000);
    for ([[maybe_unused]] auto iteration : state) {
        const auto after = play(1000);
        state.counters["handles"] = after.first - before.first;
        state.counters["KiB"] = after.second - before.second;
    }
}

BENCHMARK(CachedLoad);
BENCHMARK(MapLookup);
BENCHMARK(LoadFromBundle)->Arg(1)->Arg(5000);
// `before` is taken once, so a second iteration would report the growth of 2,000 rounds against
// limits meant for 1,000.
BENCHMARK(SceneRounds)->Iterations(1);

const Target CACHED = Ratio("a cached load, to a lookup in a hash map", "CachedLoad", "MapLookup", 2);
const Target CACHED_MEMORY = Limit("allocations in a cached load", "CachedLoad", "allocations", 0);
const Target ONE_OF_MANY =
    Ratio("a load from an open bundle of 5,000, to one of 1", "LoadFromBundle/5000", "LoadFromBundle/1", 1.5);
const Target HANDLES = Limit("handles left by 1,000 changes of scene", "SceneRounds", "handles", 0);
// The allocator's own caches count as in use.
const Target MEMORY = Limit("KiB left by 1,000 changes of scene", "SceneRounds", "KiB", 32);

} // namespace
} // namespace nox::bench
