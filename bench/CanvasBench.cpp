/*
 * Measures what a canvas costs when nothing changes, when one text changes, when all is laid out
 * again and when it is drawn, and how much memory text takes. Most benchmarks build the same grid
 * of buttons and keep its game for their whole run; their figures come from the canvas updater's
 * running totals or from the renderer after its captures. The memory benchmarks run a game of
 * their own and look at its peak.
 */
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/Label.h"
#include "engine/render/Renderer.h"
#include "support/Gestures.h"
#include "support/PeakMemory.h"
#include "support/Targets.h"
#include "support/TempFolder.h"

namespace nox::bench {
namespace {

/// A grid of buttons, each an image with a label: two widgets. The mouse rests on one.
class Widgets : public test::TestGame {
public:
    explicit Widgets(int64_t count) : TestGame({{"scenes/Boot.scene", test::UiSceneWith("")}}) {
        // A button counts as two widgets, so 2,000 widgets are 1,000 turns of this loop. `grid`
        // stays global because the script that `DrawnScreen` runs later reads it. Braces meant for
        // Lua are doubled, as `fmt::format` takes single ones for its own.
        Run(fmt::format(R"(
            grid = E.SceneObject.Find('Ui'):AddComponent('GridLayout')
            grid.cellSize, grid.spacing = E.Vector2(20, 20), E.Vector2(1, 1)
            for i = 1, {} do
                local button = E.SceneObject('Button', grid.transform)
                for _, type in ipairs({{'Image', 'Button', 'StackLayout'}}) do button:AddComponent(type) end
                label = E.SceneObject('Label', button.transform):AddComponent('Label')
                label.text, label.fontSize = tostring(i % 10), 12
            end)",
                        count / 2));
        test::Gestures(*this).MoveTo({10, 950});
        // These steps keep the first building of the screen out of what is measured.
        Step(3);
    }
};

/// `Measure`, with the rebuilds in one step as counters.
void MeasureRebuilds(benchmark::State& state, const auto& step) {
    const CanvasUpdater::Counts& counts = CanvasUpdater::Instance().GetCounts();
    // A copy, while `counts` goes on referring to the live totals; with two references each
    // difference would be 0.
    const CanvasUpdater::Counts before = counts;
    Measure(state, step);
    // Called once `Measure` is done, when the number of iterations is known: 500 meshes over 500
    // iterations come out as 1.
    const auto perStep = [&](int64_t total) {
        return static_cast<double>(total) / static_cast<double>(state.iterations());
    };
    state.counters["meshes"] = perStep(counts.meshes - before.meshes);
    state.counters["rectangles"] = perStep(counts.rectangles - before.rectangles);
    // One figure for meshes, layouts and draw lists together, so that a limit of 0 on it rules out
    // all three.
    state.counters["rebuilds"] = perStep(counts.meshes - before.meshes + counts.layouts - before.layouts +
                                         counts.drawLists - before.drawLists);
}

void StillScreen(benchmark::State& state) {
    Widgets game(2000);
    MeasureRebuilds(state, [&] { game.Step(); });
}

void OneTextChanges(benchmark::State& state) {
    Widgets game(2000);
    Label& label = *SceneObject::Find("Label")->GetComponent<Label>();
    MeasureRebuilds(state, [&] {
        // A label that starts as "7" becomes "1" and then flips between "1" and "2", so each step
        // brings a real change while the length stays at one character.
        label.SetText(label.GetText() == "1" ? "2" : "1");
        game.Step();
    });
}

void Layout(benchmark::State& state) {
    Widgets game(state.range());
    UiTransform& root = *UiTransform::Of(SceneObject::Find("Ui"));
    // Calls the layout directly and not through a step, so that the rest of a frame does not blur
    // the ratio between the two sizes.
    Measure(state, [&] { root.RebuildLayoutNow(); });
}

void DrawnScreen(benchmark::State& state, const char* change) {
    Widgets game(2000);
    game.Run(change);
    // The first capture stays untimed, since it also has to take up the new screen and the change
    // made by the script.
    Renderer::Instance().Capture();
    Measure(state, [] { Renderer::Instance().Capture(); });
    state.counters["calls"] = static_cast<double>(Renderer::Instance().DrawCallCount());
}

/// The bytes given to the driver when one change rebuilds the screen's batches.
void RebuiltScreen(benchmark::State& state) {
    Widgets game(2000);
    Label& label = *SceneObject::Find("Label")->GetComponent<Label>();
    // No step comes between the change and the capture, so the capture itself has to take up the
    // new text.
    Measure(state, [&] {
        label.SetText(label.GetText() == "1" ? "2" : "1");
        Renderer::Instance().Capture();
    });
    state.counters["bytes"] = static_cast<double>(Renderer::Instance().UploadedByteCount());
}

void OneLabel(benchmark::State& state) {
    // The text mixes Latin and Chinese characters, so glyphs of both scripts are needed.
    const std::string label = R"({"name": "Text", "components": [{"type": "Label", "text": "Hello, 世界"}]})";
    MeasurePeakMemory(state, {{"scenes/Boot.scene", test::UiSceneWith(label)}}, true);
}

/// Sets the label's text to `CHARACTERS` characters, in lines of 16 with their line feeds, and writes the
/// most memory that the process held once it has drawn them for a second.
constexpr const char* LONG_TEXT_MAIN = R"lua(
require('testing')
local count = tonumber(io.open(Host.FileUtils.MakeWritablePath('characters')):read('a'))
function nox.update()
    if E.Time.frameCount == 2 then
        E.SceneObject.Find('Ui/Text'):GetComponent('Label').text = string.rep('abcdefghijklmno\n', count // 16)
    end
    if E.Time.frameCount < 60 then return end
    Host.FileUtils.CreateFile(Host.FileUtils.MakeWritablePath('peak'), tostring(kibibytes('VmHWM')))
    E.Application.Quit()
end)lua";

/// The memory that a label of 1 MiB of text adds to a run, in bytes a character.
void LongText(benchmark::State& state, bool draws) {
    const test::TempFolder folder;
    // One packed game serves both runs below; its script learns the number of characters from a
    // file, and 0 gives an empty text.
    PackGame(
        folder,
        {{"scenes/Boot.scene", test::UiSceneWith(R"({"name": "Text", "components": [{"type": "Label"}]})")}},
        std::string(MEMORY_FIGURES) + LONG_TEXT_MAIN);
    const auto peakWith = [&](size_t characters) {
        return PeakWith(folder, "characters", characters, draws);
    };
    // A multiple of 16, so the script's `count // 16` loses nothing: 1,048,576 characters are
    // 65,536 lines of 15 letters and a line feed.
    constexpr size_t CHARACTERS = 1 << 20;
    for ([[maybe_unused]] auto iteration : state) {
        try {
            // Subtracting the run without text takes out what the engine needs anyway. If the
            // peaks lie 100 MiB apart, the result is 100 bytes a character.
            state.counters["bytes"] = (peakWith(CHARACTERS) - peakWith(0)) / CHARACTERS;
        } catch (const std::exception& failure) {
            // Marks this benchmark as failed and lets the others go on, where an exception that
            // escaped would end them all.
            return state.SkipWithError(failure.what());
        }
    }
}

BENCHMARK(StillScreen);
BENCHMARK(OneTextChanges);
BENCHMARK(Layout)->Arg(200)->Arg(2000);
// With the labels off, only images of one texture are left, which can share a single draw call.
BENCHMARK_CAPTURE(
    DrawnScreen, Images,
    "for _, label in ipairs(grid.sceneObject:GetComponentsInChildren('Label')) do label.enabled = false end");
BENCHMARK_CAPTURE(DrawnScreen, Mixed, "");
BENCHMARK(RebuiltScreen);
BENCHMARK(OneLabel)->Iterations(1);
// An iteration is two whole runs of the game and overwrites the counter, so one is enough.
BENCHMARK_CAPTURE(LongText, Headless, false)->Iterations(1);
BENCHMARK_CAPTURE(LongText, Drawn, true)->Iterations(1);

const Target REBUILDS = Limit("rebuilds in a still frame of 2,000 widgets", "StillScreen", "rebuilds", 0);
const Target ALLOCATIONS =
    Limit("allocations in a still frame of 2,000 widgets", "StillScreen", "allocations", 0);
const Target TEXT = Limit("meshes rebuilt when one text changes", "OneTextChanges", "meshes", 1);
const Target TEXT_LAYOUT =
    Limit("rectangles laid out when one text of 2,000 widgets changes", "OneTextChanges", "rectangles", 2);
const Target TEXT_ALLOCATIONS = Limit("allocations in a frame where one text of 2,000 widgets changes",
                                      "OneTextChanges", "allocations", 16);
// Ten times the widgets may take 11 times as long, which leaves a tenth to spare over linear
// growth.
const Target LAYOUT = Ratio("laying out 2,000 widgets, to 200", "Layout/2000", "Layout/200", 11);
const Target LAYOUT_ALLOCATIONS =
    Limit("allocations in laying out 2,000 widgets again", "Layout/2000", "allocations", 0);
const Target IMAGES = Limit("draw calls for 1,000 images of one texture", "DrawnScreen/Images", "calls", 1);
const Target MIXED = Limit("draw calls for 1,000 buttons with labels", "DrawnScreen/Mixed", "calls", 20);
// A third of the 912,000 that vertices of 108 bytes took.
const Target REBUILT_BYTES = Limit("bytes given to the driver when 1,000 buttons with labels are rebuilt",
                                   "RebuiltScreen", "bytes", 304'000);
const Target MEMORY =
    Limit("MiB at the peak of a run that draws one label in software", "OneLabel", "MiB", 125);
const Target LONG_TEXT =
    Limit("bytes a character that a label of 1 MiB adds, headless", "LongText/Headless", "bytes", 200);
const Target DRAWN_LONG_TEXT =
    Limit("bytes a character that a label of 1 MiB adds, drawn in software", "LongText/Drawn", "bytes", 200);

} // namespace
} // namespace nox::bench
