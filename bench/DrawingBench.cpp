#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "support/Stage.h"
#include "support/Targets.h"

namespace nox::bench {
namespace {

constexpr int SPRITES = 10'000;

/// A game of `SPRITES` small pictures of one texture, as sprites before a camera or as images on a canvas.
class Pictures : public test::Stage {
public:
    explicit Pictures(bool onCanvas) : Stage({{"content/art/dot.png", test::PngOf({"rg", "bw"})}}) {
        Run(fmt::format(R"(
            watch()
            holder = {} and ui or E.SceneObject('Sprites')
            local sprite = res:GetSprite('art/dot.png')
            for i = 1, {} do
                if {} then
                    add('Image', {{sprite = sprite}}, holder).transform.sizeDelta = E.Vector2(2, 2)
                else
                    add('SpriteView', {{sprite = sprite}}, holder).transform.localScale = E.Vector3(10, 10, 1)
                end
            end)",
                        onCanvas, SPRITES, onCanvas));
        for (const auto& child : SceneObject::Find(onCanvas ? "Ui" : "Sprites")->Children())
            _transforms.push_back(&child->GetTransform());
        // The canvas's world space is the screen's pixels, and the camera sees from -5 to 5.
        _scale = onCanvas ? 100 : 10;
        _offset = onCanvas ? 0 : -5;
        Step();
    }

    /// Moves each picture a little, to a place of its own.
    void Move() {
        ++_frame;
        for (size_t i = 0; i < _transforms.size(); ++i) {
            const float along = static_cast<float>((i * 37 + _frame) % 97) / 97.0f;
            const float up = static_cast<float>((i * 53 + _frame) % 89) / 89.0f;
            _transforms[i]->SetPosition({along * _scale + _offset, up * _scale + _offset, 0});
        }
    }

private:
    std::vector<Transform*> _transforms;
    size_t _frame = 0;
    float _scale = 1;
    float _offset = 0;
};

void MovingPictures(benchmark::State& state, bool onCanvas) {
    Pictures game(onCanvas);
    Measure(state, [&] {
        game.Move();
        game.Step();
        Renderer::Instance().Capture();
    });
    state.counters["calls"] = static_cast<double>(Renderer::Instance().DrawCallCount());
}

/// 1,000 labels of a few characters, which change every frame or stand still; headless.
void Labels(benchmark::State& state, bool change) {
    test::Stage game;
    game.Run(R"(
        labels = {}
        for i = 1, 1000 do labels[i] = add('Label', {text = tostring(i), fontSize = 12}, ui) end)");
    std::vector<Label*> labels;
    for (const auto& child : SceneObject::Find("Ui")->Children())
        labels.push_back(child->GetComponent<Label>());
    game.Step();
    const CanvasUpdater::Counts& counts = CanvasUpdater::Instance().GetCounts();
    const CanvasUpdater::Counts before = counts;
    int frame = 0;
    Measure(state, [&] {
        ++frame;
        if (change) {
            for (size_t i = 0; i < labels.size(); ++i)
                labels[i]->SetText(std::to_string(i + frame));
        }
        game.Step();
    });
    const auto perFrame = [&](int64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["drawLists"] = perFrame(counts.drawLists - before.drawLists);
    state.counters["replaced"] = perFrame(counts.replacedMeshes - before.replacedMeshes);
}

BENCHMARK_CAPTURE(MovingPictures, Sprites, false);
BENCHMARK_CAPTURE(MovingPictures, Images, true);
BENCHMARK_CAPTURE(Labels, Changing, true);
BENCHMARK_CAPTURE(Labels, Still, false);

const Target SPRITE_CALLS =
    Limit("draw calls for 10,000 sprites of one texture", "MovingPictures/Sprites", "calls", 10);
// Before a mesh of the same shape took the old one's place, and before the canvas's vertex shrank, a frame of
// 1,000 changed labels took 1,750 still frames here (0.50 ms against 0.28 us), and 770 on a machine whose
// still frame was slower; now about 500, of which most is laying out and placing the glyphs. The target is
// below both.
const Target LABELS = Ratio("a frame where 1,000 labels change, to one where they stand still, headless",
                            "Labels/Changing", "Labels/Still", 750);
const Target SPRITE_FRAME = Ratio("a frame of 10,000 moving sprites drawn in software, to as many images",
                                  "MovingPictures/Sprites", "MovingPictures/Images", 1.1);

} // namespace
} // namespace nox::bench
