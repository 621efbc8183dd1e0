/*
 * Times the rebuilding of an outlined label, and looks for allocations in a frame of UI particles.
 * Two lengths of text show whether the outline's cost grows in step with the glyphs.
 */
#include "engine/canvas/Label.h"
#include "support/Stage.h"
#include "support/Targets.h"

namespace nox::bench {
namespace {

void Outline(benchmark::State& state) {
    test::Stage game;
    game.Run(fmt::format("add('Label', {{text = ('a'):rep({}), material = E.Material()}}, ui)"
                         ".sceneObject:AddComponent('Text2DOutlineM').OutlineWidth = 2",
                         state.range()));
    Label& label = *SceneObject::Find("Label")->GetComponent<Label>();
    Measure(state, [&] {
        // The text itself stays the same, so without this mark the step would have no mesh to
        // rebuild.
        label.MarkMeshDirty();
        game.Step();
    });
}

void Particles(benchmark::State& state) {
    test::Stage game;
    game.Run("Host.AnimatorManager.AddParticleToUI(add('ParticleEmitter', {rate = 2000}, ui).sceneObject)");
    // Gives the emitter time to fill up before allocations count.
    game.Step(120);
    Measure(state, [&] { game.Step(); });
}

BENCHMARK(Outline)->Arg(20)->Arg(200);
BENCHMARK(Particles);

const Target OUTLINE = Ratio("an outline of 200 glyphs, to 20", "Outline/200", "Outline/20", 12);
const Target PARTICLES = Limit("allocations in a frame of UI particles", "Particles", "allocations", 0);

} // namespace
} // namespace nox::bench
