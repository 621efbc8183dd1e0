#include "engine/base/ObjectArena.h"
#include "engine/base/Services.h"
#include "engine/scene/SceneObject.h"
#include "support/Gestures.h"
#include "support/TestGame.h"

#include <set>
#include <span>
#include <thread>

namespace nox::test {
namespace {

class ObjectArenaTest : public testing::Test {
protected:
    void SetUp() override {
        if (!ObjectArena::HAS_BLOCKS)
            GTEST_SKIP() << "under the address sanitizer everything comes from the heap";
    }
};

/// Something of behaviour, with a field of its own.
class Counter : public Component {
public:
    int count = 0;
};

uintptr_t BlockOf(const void* room) {
    return reinterpret_cast<uintptr_t>(room) / ObjectArena::BLOCK;
}

/// How many of the steps between neighbours are the step between the first two, and that step.
std::pair<int, ptrdiff_t> StepsIn(std::span<const char* const> rooms) {
    const ptrdiff_t step = rooms[1] - rooms[0];
    int steps = 0;
    for (size_t i = 1; i < rooms.size(); ++i)
        steps += rooms[i] - rooms[i - 1] == step ? 1 : 0;
    return {steps, step};
}

TEST_F(ObjectArenaTest, WhatAGameMakesInARowLiesInARowEachKindInItsLaneWhateverHolesTheHeapHas) {
    // Holes of just the size of a transform, all over the heap, as a long run leaves them.
    std::vector<std::unique_ptr<char[]>> heap;
    for (int i = 0; i < 4000; ++i)
        heap.push_back(std::make_unique<char[]>(sizeof(Transform)));
    for (size_t i = 0; i < heap.size(); i += 2)
        heap[i].reset();

    TestGame game;
    std::vector<const char*> transforms;
    std::vector<const char*> counters;
    std::vector<const SceneObject*> parents;
    for (int i = 0; i < 300; ++i) {
        SceneObject& object = SceneObject::Create("o");
        transforms.push_back(reinterpret_cast<const char*>(&object.GetTransform()));
        counters.push_back(reinterpret_cast<const char*>(&object.AddComponent<Counter>()));
        SceneObject::Create("child", &object);
        parents.push_back(&object);
    }
    // The first few may fill room that the game's start freed, and a block or two may end on the way.
    const auto [transformSteps, transformStep] = StepsIn(std::span(transforms).last(100));
    EXPECT_GT(transformStep, 0);
    EXPECT_GE(transformSteps, 97);
    // The lists of children lie among the objects.
    std::set<uintptr_t> blocks;
    for (const char* transform : transforms)
        blocks.insert(BlockOf(transform));
    for (const SceneObject* parent : std::span(parents).last(50))
        EXPECT_TRUE(blocks.contains(BlockOf(parent->Children().data())));
    // Nothing of the objects lies between their components.
    const auto [counterSteps, counterStep] = StepsIn(std::span(counters).last(100));
    EXPECT_GE(counterSteps, 97);
    EXPECT_GE(counterStep, static_cast<ptrdiff_t>(sizeof(Counter)));
    EXPECT_LT(counterStep, static_cast<ptrdiff_t>(sizeof(Counter) + 16));
}

TEST_F(ObjectArenaTest, RoomIsUsedAgainAndItsBlockOutlastsTheApplicationOnlyWhileSomethingLivesInIt) {
    const size_t before = ObjectArena::BlockCount();
    void* survivor = nullptr;
    {
        const ServiceScope application;
        void* freed = ObjectArena::Allocate(100, ArenaLane::Components);
        survivor = ObjectArena::Allocate(100, ArenaLane::Components);
        ObjectArena::Free(freed, 100);
        EXPECT_EQ(ObjectArena::Allocate(97, ArenaLane::Components), freed);
        ObjectArena::Free(freed, 97);
        // Room serves sizes near its own, so that the arena settles soon at what a game keeps.
        void* wide = ObjectArena::Allocate(200, ArenaLane::Components);
        ObjectArena::Free(wide, 200);
        EXPECT_EQ(ObjectArena::Allocate(220, ArenaLane::Components), wide);
        ObjectArena::Free(wide, 220);
        // But only in its own lane.
        void* apart = ObjectArena::Allocate(200, ArenaLane::Hierarchy);
        EXPECT_NE(apart, wide);
        ObjectArena::Free(apart, 200);

        void* large = ObjectArena::Allocate(ObjectArena::LARGEST + 1, ArenaLane::Components);
        ObjectArena::Free(large, ObjectArena::LARGEST + 1);
        // A block for each lane.
        EXPECT_EQ(ObjectArena::BlockCount(), before + 2);
    }
    // The survivor's.
    EXPECT_EQ(ObjectArena::BlockCount(), before + 1);
    std::thread([survivor] { ObjectArena::Free(survivor, 100); }).join();
    EXPECT_EQ(ObjectArena::BlockCount(), before);

    {
        const ServiceScope application;
        ObjectArena::Free(ObjectArena::Allocate(100, ArenaLane::Components), 100);
    }
    EXPECT_EQ(ObjectArena::BlockCount(), before);
}

TEST_F(ObjectArenaTest, RoomOfWholeCacheLinesStartsOnALineAndTheGapBeforeItServesSmallerRoom) {
    const ServiceScope application;
    const auto address = [](const void* room) { return reinterpret_cast<uintptr_t>(room); };
    void* small = ObjectArena::Allocate(16, ArenaLane::Components);
    void* lines = ObjectArena::Allocate(180, ArenaLane::Components);
    EXPECT_EQ(address(lines) % 64, 0U);
    void* gap = ObjectArena::Allocate(40, ArenaLane::Components);
    EXPECT_GT(address(gap), address(small));
    EXPECT_LT(address(gap), address(lines));
    ObjectArena::Free(small, 16);
    ObjectArena::Free(lines, 180);
    ObjectArena::Free(gap, 40);
}

TEST_F(ObjectArenaTest, ABlockThatNothingLivesInServesOtherSizesAndGoesBackWhileTheApplicationRuns) {
    // 4 MiB of rooms of one size, and the blocks that it takes.
    const auto make = [](size_t size) {
        std::vector<void*> rooms;
        const size_t before = ObjectArena::BlockCount();
        for (size_t i = 0; i < (4 << 20) / size; ++i)
            rooms.push_back(ObjectArena::Allocate(size, ArenaLane::Components));
        return std::pair(rooms, ObjectArena::BlockCount() - before);
    };
    const auto free = [](const std::vector<void*>& rooms, size_t size) {
        for (void* room : rooms)
            ObjectArena::Free(room, size);
    };
    size_t alone = 0;
    {
        const ServiceScope application;
        const auto [rooms, blocks] = make(200);
        alone = blocks;
        free(rooms, 200);
    }
    const ServiceScope application;
    const size_t before = ObjectArena::BlockCount();
    const auto [small, smallBlocks] = make(100);
    free(small, 100);
    const auto [large, largeBlocks] = make(200);
    EXPECT_LE(ObjectArena::BlockCount() - before, std::max(smallBlocks, alone) + 2);
    free(large, 200);
    // With nothing alive they go back, but for a few that a lane waits for before it sweeps.
    EXPECT_LE(ObjectArena::BlockCount() - before, 8U);
}

TEST_F(ObjectArenaTest, ScreensOfOtherKindsInTurnHoldAboutTheLargerScreensWorth) {
    const auto screens = [](std::vector<std::string> kinds) {
        TestGame game({{"scenes/Boot.scene", UiSceneWith("")}});
        const size_t before = ObjectArena::BlockCount();
        size_t most = 0;
        for (const std::string& types : kinds) {
            game.Run("if screen then E.SceneObject.Destroy(screen) end");
            game.Step();
            game.Run(fmt::format(R"(
                screen = E.SceneObject('Screen', E.SceneObject.Find('Ui').transform)
                for i = 1, 3000 do
                    local o = E.SceneObject('Widget', screen.transform)
                    for _, type in ipairs({{{}}}) do o:AddComponent(type) end
                end)",
                                 types));
            game.Step();
            most = std::max(most, ObjectArena::BlockCount() - before);
        }
        return most;
    };
    const size_t labels = screens({"'Label'"});
    const size_t toggles = screens({"'Image', 'Toggle'"});
    EXPECT_LE(screens({"'Label'", "'Image', 'Toggle'", "'Label'", "'Image', 'Toggle'"}),
              std::max(labels, toggles) * 11 / 10);
}

} // namespace
} // namespace nox::test
