/*
 * Measures a content update in the real executable, by time and by peak memory, and sets its time
 * against a plain loop that fetches the same bundles. A `LargeUpdate` holds the game, the server
 * and the list of bundles that the server's catalog adds. The game's script starts the update,
 * writes the growth of its peak to a file if the update completes, and quits; the benchmark then
 * reads that file.
 */
#include "assets/AddrDef.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "support/HttpServer.h"
#include "support/Paths.h"
#include "support/PeakMemory.h"
#include "support/Process.h"
#include "support/Release.h"
#include "support/Targets.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace nox::bench {
namespace {

constexpr int BUNDLE_COUNT = 64;
constexpr size_t BUNDLE_MEBIBYTES = 4;
constexpr size_t LARGE_BUNDLE_MEBIBYTES = 256;

// The peak is set back to the memory in use when the update begins, so that the start's own peak hides
// nothing of the update's.
constexpr const char* PLAY = R"lua(
local before
function nox.update()
    if before then return end
    before = steadyKibibytes()
    update:DoDownLoad(os.getenv('URL'), function(result)
        if result == 'complete' then
            local growth = kibibytes('VmHWM') - before
            Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('growth'), tostring(growth))
        end
        E.Application.Quit()
    end)
end)lua";

/// A game, and a server whose catalog adds the bundles to it. Nothing opens them, so they are just bytes.
struct LargeUpdate {
    LargeUpdate(int count, size_t mebibytes) {
        // Starting from the game's own catalog keeps its bundles listed, so that the added ones
        // are all that is new.
        std::vector<Catalog::BundleInfo> all =
            Catalog::Parse(game.Read(AddrDef::CatalogData()), "").Bundles();
        for (int i = 0; i < count; ++i) {
            // Each bundle repeats one byte value, its number, so no two share their content or
            // hash: bundle 3 is 4,194,304 bytes of value 3.
            const std::string bytes(mebibytes << 20, static_cast<char>(i));
            added.push_back({fmt::format("large{}.bundle", i), Sha256(bytes)});
            all.push_back(added.back());
            WriteWholeFile(game.ServerFolder() + '/' + added.back().name, bytes);
        }
        const std::string catalog = Catalog(all, {}).ToJson();
        // The hash has to be of the very string that is written as the catalog.
        test::WriteFiles(game.ServerFolder(),
                         {{AddrDef::CatalogData(), catalog}, {AddrDef::CatalogHash(), Sha256(catalog)}});
    }

    // Members are built in the order they are declared, and `server` needs the folder of `game`,
    // so `game` comes first.
    const test::Release game{1, {{"content/src/play.lua", std::string(MEMORY_FIGURES) + PLAY}}};
    std::vector<Catalog::BundleInfo> added;
    test::HttpServer server{game.ServerFolder()};
};

const LargeUpdate& ManyBundles() {
    // Built on first use and then shared, so that the update and the plain loop fetch the same 256
    // MiB and the files are written once.
    static const LargeUpdate update(BUNDLE_COUNT, BUNDLE_MEBIBYTES);
    return update;
}

/// Runs the update in the real executable, and sets the counter to the MiB by which it raised peak memory,
/// divided by `unit`.
void MeasureUpdate(benchmark::State& state, const LargeUpdate& update, const char* counter, double unit) {
    // Made once for all iterations, so a second run would find what the first left there; hence
    // the single iteration at registration.
    const test::TempFolder data;
    for ([[maybe_unused]] auto iteration : state) {
        test::Process run({"env", "URL=" + update.server.Url(), test::ExecutablePath(), "run",
                           update.game.GameFolder(), "--data", data.Path(), "--headless"});
        // A run whose update failed can still exit with 0, but only a completed one writes the
        // file.
        if (run.Wait() != 0 || !IsFile(data / "growth"))
            return state.SkipWithError(run.Output().c_str());
        // The script writes KiB: 8,192 of them, with a unit of 4, come out as 2 bundles.
        state.counters[counter] = std::stod(ReadWholeFile(data / "growth")) / 1024 / unit;
    }
}

void ForegroundUpdate(benchmark::State& state) {
    MeasureUpdate(state, ManyBundles(), "bundles", BUNDLE_MEBIBYTES);
}

void UpdateOfOneLargeBundle(benchmark::State& state) {
    static const LargeUpdate update(1, LARGE_BUNDLE_MEBIBYTES);
    MeasureUpdate(state, update, "MiB", 1);
}

// libcurl always passes 1 as the unnamed size, so `count` is the number of bytes. Returning any
// other number would make it abort the transfer.
size_t Append(const char* bytes, size_t, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

void PlainFetchLoop(benchmark::State& state) {
    const LargeUpdate& update = ManyBundles();
    const test::TempFolder data;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    for ([[maybe_unused]] auto iteration : state) {
        for (const Catalog::BundleInfo& bundle : update.added) {
            body.clear();
            // libcurl keeps its own copy of the URL, so the temporary string may go at the end of
            // this line.
            curl_easy_setopt(curl.get(), CURLOPT_URL, update.server.Url('/' + bundle.name).c_str());
            // An HTTP error page also ends in `CURLE_OK`, as the option to fail on one is not set;
            // the hash catches it.
            if (curl_easy_perform(curl.get()) != CURLE_OK || Sha256(body) != bundle.sha256)
                return state.SkipWithError("a bundle did not arrive");
            WriteWholeFile(data / bundle.name, body);
        }
    }
}

// The work happens in another process, so this one's CPU time would show next to nothing of it.
BENCHMARK(ForegroundUpdate)->Iterations(1)->UseRealTime();
BENCHMARK(PlainFetchLoop)->Iterations(1)->UseRealTime();
BENCHMARK(UpdateOfOneLargeBundle)->Iterations(1)->UseRealTime();

const Target SPEED =
    Ratio("an update of 64 bundles of 4 MiB, to a plain loop that fetches, hashes and writes them",
          "ForegroundUpdate", "PlainFetchLoop", 1.5);
const Target MEMORY =
    Limit("bundles by which that update raises peak memory", "ForegroundUpdate", "bundles", 3);
const Target LARGE_MEMORY = Limit("MiB by which an update of one bundle of 256 MiB raises peak memory",
                                  "UpdateOfOneLargeBundle", "MiB", 16);

} // namespace
} // namespace nox::bench
