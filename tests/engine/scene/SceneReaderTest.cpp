/*
 * Loads objects from JSON, as scenes and as templates, and checks that fields, references and
 * events arrive intact or that the error says where the fault lies. One description, PAIR, serves
 * both ways of loading, and ExpectPair verifies its fields and links through Lua. The last test
 * feeds faulty scenes to the loader and matches the file name and the path to the fault within
 * each message.
 */
#include "assets/ResManager.h"
#include "engine/content/SceneLoader.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

// Pair refers to its child Twin before the text has described it, so references can be resolved
// only after the objects exist. Of the two listeners only the second brings its own arguments.
constexpr const char* PAIR = R"({"name": "Pair", "transform": {"localPosition": [1, 2, 3]},
    "components": [{"type": "Probe", "count": 7, "mood": "Angry", "tint": "#F00",
                    "peer": {"object": "Pair/Twin"}, "asset": {"asset": "note.txt"},
                    "links": [{"label": "down", "target": {"object": "Pair/Twin"}}],
                    "changed": [{"object": "Pair/Twin", "method": "Add"},
                                {"object": "Pair/Twin", "method": "SetActive", "arguments": [false]}]}],
    "children": [{"name": "Twin", "components": [{"type": "Probe", "count": 100}]}]})";

void ExpectPair(TestGame& game, const std::string& object) {
    // Invoke(5) hands 5 to Add, which has no arguments of its own, so Twin's count goes from 100
    // to 105. SetActive uses its stored false instead, which leaves Twin inactive. This changes
    // the pair, so it can be checked only once.
    game.Run("o = " + object +
             "; p = o:GetComponent('Probe'); twin = o:FindChild('Twin'); p.changed:Invoke(5)");
    EXPECT_EQ(game.Eval("p.count, p.mood, p.tint, p.asset.text, o.transform.localPosition.z"),
              "7 5 Color(1.0, 0.0, 0.0, 1.0) hello 3.0");
    EXPECT_EQ(game.Eval("p.peer.sceneObject == twin, p.links[1].target == twin, p.peer.count, twin.active"),
              "true true 105 false");
}

TEST(SceneReaderTest, AllFieldsAreSetBeforeTheFirstCallback) {
    TestGame game({{"scenes/Boot.scene", SceneWith(PAIR)},
                   {"content/note.txt", "hello"},
                   {"content/src/main.lua", R"(require('testing')
                        function onProbe(callback, p) if callback == 'create' and p.peer then record(p.peer.count) end end)"}},
                  Probe::Options());
    // Pair already reads 100 from Twin in its own "create", so the child's fields were set by
    // then. Twin has no peer and records nothing.
    EXPECT_THAT(game.TakeTrace(), ElementsAre("100"));
    ExpectPair(game, "E.SceneObject.Find('Pair')");
}

TEST(SceneReaderTest, ATemplateIsDormantAndItsClonesReferToThemselves) {
    TestGame game({{"content/pair.prefab", PAIR}, {"content/note.txt", "hello"}}, Probe::Options());
    game.Run("onProbe = record");
    // The template holds probes, yet neither loading it nor a frame after that raises a callback.
    const auto original = ResManager::Instance().AssetSynLoad<ObjectTemplate>("pair.prefab");
    game.Step();
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    EXPECT_THAT(MessageOf([&] { SceneObject::Destroy(original.get()); }), HasSubstr("not in the scene"));

    // The inner call clones the template and the outer one clones that clone. Each must reach its
    // own Twin: if both shared one, the second check would find 110 instead of 105.
    SceneObject::Instantiate(SceneObject::Instantiate(*original));
    ExpectPair(game, "E.SceneObject.Find('Pair(Clone)(Clone)')");
    ExpectPair(game, "E.SceneObject.Find('Pair(Clone)')");
}

TEST(SceneReaderTest, AFaultNamesTheFileAndThePlaceAndLeavesTheSceneAlone) {
    const auto probe = [](const std::string& fields) {
        return R"({"name": "A", "components": [{"type": "Probe", )" + fields + "}]}";
    };
    // Each pair holds the text of an object and the message expected after the file name. The
    // paths say objects[1] because SceneWith puts the tested object second. The last text nests
    // 100000 arrays, which must end in an error and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error at line 1"},
        {"{}", "objects[1]: \"name\" is missing"},
        {R"({"name": "A", "childern": []})", "objects[1].childern: unknown key"},
        {R"({"name": "A", "components": [{"type": "Prbe"}]})",
         "objects[1].components[0].type: unknown type \"Prbe\""},
        {R"({"name": "A", "transform": {"localScale": [1, 2, 3, 4]}})",
         "objects[1].transform.localScale: too many"},
        {probe(R"("cuont": 1)"), "objects[1].components[0].cuont: Probe has no field"},
        {probe(R"("count": 1.5)"), "objects[1].components[0].count: expected a whole number"},
        {probe(R"("mood": "Sad")"), "objects[1].components[0].mood: expected one of Calm, Angry"},
        {probe(R"("peer": {"object": "A/B"})"),
         "objects[1].components[0].peer.object: there is no object \"A/B\""},
        {probe(R"("peer": {"object": "Pump"})"), "objects[1].components[0].peer: Pump has no Probe"},
        {probe(R"("asset": {"asset": "loop.prefab"})"),
         "objects[1].components[0].asset.asset: loop.prefab: "},
        {probe(R"("changed": [{"object": "A", "method": "Sub"}])"),
         "objects[1].components[0].changed[0].method: nothing on A"},
        {std::string(100000, '['), "nested more than"},
    };
    // This prefab names itself as its asset, so loading it leads back to a load that is still
    // under way.
    Files files = {{"content/loop.prefab", probe(R"("asset": {"asset": "loop.prefab"})")}};
    for (size_t i = 0; i < std::size(cases); ++i)
        files[fmt::format("scenes/{}.scene", i)] = SceneWith(cases[i].first);
    TestGame game(files, Probe::Options());
    // Every load below fails, and the handle must still find this object afterwards: a faulty
    // scene must not clear the one that is running.
    const Handle<SceneObject> bystander = SceneObject::Create("Bystander");

    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(MessageOf([&] { SceneLoader::Load(std::to_string(i)); }),
                    HasSubstr(fmt::format("scenes/{}.scene: {}", i, cases[i].second)));
    }
    EXPECT_TRUE(bystander);
}

} // namespace
} // namespace nox::test
