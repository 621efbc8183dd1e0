/*
 * Measures whether widgets stay cheap: a lobby view at rest and under a drag, a carousel at two
 * sizes, and the emptying of a tree's data from Lua. Set-up and first frames run before `Measure`,
 * so that its loop sees the steady state. The size given by `Arg` becomes part of the benchmark's
 * name, which is how the ratios at the end tell the large case from the small.
 */
#include "engine/canvas/CanvasUpdater.h"
#include "support/Targets.h"
#include "support/Widgets.h"
#include "ui/InventCarousel.h"
#include "ui/LobbyScrollRect.h"

namespace nox::bench {
namespace {

using test::WidgetGame;

void LobbyAtRest(benchmark::State& state) {
    WidgetGame game(WidgetGame::Example("Lobby"));
    game.Step(3);
    // A reference, so that it shows the new count after the loop; `before` is a copy.
    const CanvasUpdater::Counts& counts = CanvasUpdater::Instance().GetCounts();
    const int64_t before = counts.layouts;
    Measure(state, [&] { game.Step(); });
    // The sum over all iterations, not an average, so a single layout in any frame shows.
    state.counters["layouts"] = static_cast<double>(counts.layouts - before);
}

/// The drag goes straight to the view, which leaves the event system's ray casts out of the count.
void LobbyDragged(benchmark::State& state) {
    WidgetGame game(WidgetGame::Example("Lobby"));
    LobbyScrollRect& view = *SceneObject::Find("Lobby")->GetComponent<LobbyScrollRect>();
    PointerEvent event;
    view.OnBeginDrag(event);
    const auto drag = [&] {
        // Goes 0, 100, -100, 100 and so on, so each frame has a real movement but the drag never
        // wanders off.
        event.position.y = event.position.y > 0 ? -100 : 100;
        view.OnDrag(event);
        game.Step();
    };
    for (int frame = 0; frame < 3; ++frame)
        drag();
    Measure(state, drag);
}

void CarouselScrolled(benchmark::State& state) {
    WidgetGame game(WidgetGame::Example("Shelf"), test::InventoryArt());
    InventCarouselView& view = *SceneObject::Find("Shelf")->GetComponent<InventCarouselView>();
    view.UpdateData(
        std::vector(static_cast<size_t>(state.range()), InventItemData{.Url = "a", .TypeFrame = "a"}));
    PointerEvent event;
    view.scroller->OnBeginDrag(event);
    Measure(state, [&] {
        // Never set back, so the drag runs on to the left: -25, -50, -75.
        event.position.x -= 25;
        view.scroller->OnDrag(event);
        game.Step();
    });
}

/// Removes the records of a tree's live map one by one, from the first; filling it is not timed.
void EmptyTreeData(benchmark::State& state) {
    test::TestGame game;
    game.Run(fmt::format(R"(
        tree = E.SceneObject():AddComponent('TreeViewControl')
        count = {}
        function fill() for i = 1, count do tree:AddTreeData(i, 'name', 'comment', -1) end end
        function empty() local data = tree.Data for i = 1, count do data[i] = nil end end)",
                         state.range()));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // The previous iteration left the tree empty, so each one starts from the same `count`
        // records.
        game.Run("fill()");
        state.ResumeTiming();
        game.Run("empty()");
    }
}

BENCHMARK(LobbyAtRest);
BENCHMARK(LobbyDragged);
BENCHMARK(CarouselScrolled)->Arg(100)->Arg(10000);
BENCHMARK(EmptyTreeData)->Arg(800)->Arg(8000);

const Target REST =
    Limit("allocations in a frame of the lobby view at rest", "LobbyAtRest", "allocations", 0);
const Target LAYOUTS = Limit("layouts while the lobby view is at rest", "LobbyAtRest", "layouts", 0);
const Target DRAG =
    Limit("allocations in a frame of the dragged lobby view", "LobbyDragged", "allocations", 0);
const Target CAROUSEL = Ratio("scrolling a carousel of 10,000 items, to 100", "CarouselScrolled/10000",
                              "CarouselScrolled/100", 1.2);
// Ten times the records take 10 times as long if each removal costs the same, but about 100 times
// if each walks the rest.
const Target TREE_DATA = Ratio("removing 8,000 records of a tree one by one, to 800", "EmptyTreeData/8000",
                               "EmptyTreeData/800", 12);

} // namespace
} // namespace nox::bench
