/*
 * Checks how loads are shared out between the main thread and other threads, and how bundles
 * fetched over HTTP behave when they stall or never end. The fixture's game is built from
 * generated files; a test starts loads, then waits on a handle or steps frames until it is done.
 * The web tests point the transform of Locations at a local HttpServer, which has to happen before
 * the load starts.
 */
#include "engine/content/Content.h"

#include "engine/base/Files.h"
#include "engine/content/Asset.h"
#include "engine/content/Locations.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "support/HttpServer.h"
#include "support/TestGame.h"

#include <algorithm>
#include <thread>

namespace nox::test {
namespace {

/// A text asset that says on which thread it was decoded.
AssetMaker DecodeThreadId(AssetFile /*file*/) {
    // The outer call runs where the file is decoded, the returned function where the asset is
    // made. The text compares the two threads, so "main" means that both steps ran on the same
    // one.
    return [decodedOn = std::this_thread::get_id()](const AssetSource&) {
        return std::make_shared<TextAsset>(decodedOn == std::this_thread::get_id() ? "main" : "other");
    };
}

class ContentThreadTest : public testing::Test {
protected:
    static Files Source() {
        Files files = {{"content/a/big.txt", std::string(100000, 'x')}};
        // The text of each small file is its own number, so a result can be matched to its key.
        for (int i = 0; i < 20; ++i)
            files[fmt::format("content/a/{}.bytes", i)] = std::to_string(i);
        return files;
    }

    /// As with a window, where frames do not wait for the disk.
    static void StepWithoutWaiting(const LoadHandle& load) {
        Application::Instance().isHeadless = false;
        // There is no limit on the frames, so the load has to end, with an asset or with an error.
        while (!load.IsDone())
            FrameLoop::Instance().Step(0);
        Application::Instance().isHeadless = true;
    }

    TestGame game{Source()};
    Content& content = Content::Instance();
};

TEST_F(ContentThreadTest, OnlyALoadThatIsWaitedForIsDecodedOnTheMainThread) {
    AssetKinds::Instance().Add(".bytes", DecodeThreadId);
    const LoadHandle patient = content.Load<TextAsset>("a/0.bytes");
    const LoadHandle urgent = content.Load<TextAsset>("a/1.bytes");
    // Waiting makes the main thread decode this file itself, while `patient`, which is only asked
    // whether it is done, is left to another thread.
    urgent.Wait();
    StepWithoutWaiting(patient);
    EXPECT_EQ(patient.Result<TextAsset>()->bytes, "other");
    EXPECT_EQ(urgent.Result<TextAsset>()->bytes, "main");
}

TEST_F(ContentThreadTest, WaitingReleasingAndUnloadingRaceWithTheThreadsAndGiveOneAssetAKey) {
    std::vector<LoadHandle> loads;
    // Integer division gives three loads in a row the same key: 0 to 2 ask for a/0.bytes, and 57
    // to 59 for a/19.bytes.
    for (int i = 0; i < 60; ++i)
        loads.push_back(content.Load<TextAsset>(fmt::format("a/{}.bytes", i / 3)));
    // There is no such key, so this load ends without an asset; meanwhile frames run with the
    // other loads under way.
    StepWithoutWaiting(content.Load<TextAsset>("none"));
    content.UnloadUnused();
    // Of each three loads the first is given up, the second is waited for and the third is left
    // alone.
    for (size_t i = 0; i < loads.size(); i += 3) {
        loads[i].Release();
        loads[i + 1].Wait();
    }
    // The other loads of a key hear of it through the mailbox, within its budget of a frame.
    game.StepUntil(
        [&] { return std::ranges::all_of(loads, [](const LoadHandle& load) { return load.IsDone(); }); });
    for (size_t i = 0; i < loads.size(); i += 3) {
        EXPECT_EQ(loads[i + 1].Result<TextAsset>()->bytes, std::to_string(i / 3));
        // Compares the assets, not their texts: both handles must hold the same object.
        EXPECT_EQ(loads[i + 1].Result<TextAsset>(), loads[i + 2].Result<TextAsset>());
    }
}

TEST_F(ContentThreadTest, ABundleOnTheWebHoldsUpNeitherFramesNorTheEndOfTheApplication) {
    HttpServer server;
    Locations::Instance().transform = [&](const Location& location) {
        // The reply stalls after 10 until Resume() is called, so the load cannot finish in these
        // frames, and Restart() has to return with the download still hanging.
        server.SetReply("/bundle", {.body = ReadWholeFile(location.internalId), .stallAfter = 10});
        return server.Url("/bundle");
    };
    const LoadHandle load = content.Load<TextAsset>("a/big.txt");
    game.Step(5);
    EXPECT_FALSE(load.IsDone());
    game.Restart();

    // The reply set above still stands, so only the address is given here. `content` was bound
    // before the restart, so the instance is asked for afresh.
    Locations::Instance().transform = [&](const Location&) { return server.Url("/bundle"); };
    const LoadHandle again = Content::Instance().Load<TextAsset>("a/big.txt");
    game.Step();
    server.Resume();
    game.StepUntil([&] { return again.IsDone(); });
    EXPECT_EQ(again.Result<TextAsset>()->bytes.size(), 100000);
}

// A bundle on the web is held whole once it is open, and an endless one took the memory until it ran out.
TEST_F(ContentThreadTest, ABundleOnTheWebThatRunsPastItsLimitFailsAsADamagedOneDoes) {
    HttpServer server;
    server.SetReply("/bundle", {.body = std::string(65536, 'x'), .isEndless = true});
    // 1 << 20 is 1048576 bytes, 16 times the body, so it is the endless reply that breaks the
    // limit and not the body alone.
    Locations::Instance().webBundleLimit = 1 << 20;
    Locations::Instance().transform = [&](const Location&) { return server.Url("/bundle"); };
    const LoadHandle load = content.Load<TextAsset>("a/big.txt");
    game.StepUntil([&] { return load.IsDone(); });
    EXPECT_FALSE(load.Result<TextAsset>());
    EXPECT_THAT(load.ErrorText(), HasSubstr("the response is longer than 1 MiB"));
}

} // namespace
} // namespace nox::test
