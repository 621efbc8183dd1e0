/*
 * Plays clips through the sound manager from Lua and reads back which clip each of its two players
 * holds, one for music and one for effects. The manager comes from the boot scene and the helper
 * functions from main.lua, so both exist again after each restart. The on and off flags outlive a
 * restart, which is why the table of call sequences sets them before every case.
 */
#include "engine/base/Settings.h"
#include "support/TestGame.h"
#include "support/Tone.h"

namespace nox::test {
namespace {

constexpr const char* MANAGER = R"({"name": "Sound",
    "components": [{"type": "SoundManager", "MusicPlayer": {"object": "Sound/Music"},
                    "SoundPlayer": {"object": "Sound/Effects"}}],
    "children": [{"name": "Music", "components": [{"type": "AudioPlayer", "loop": true}]},
                 {"name": "Effects", "components": [{"type": "AudioPlayer"}]}]})";

class SoundManagerTest : public testing::Test {
protected:
    /// The clips on the two players, with "-" for one that is silent.
    std::string Playing() { return game.Eval("playing(sound().MusicPlayer), playing(sound().SoundPlayer)"); }

    // The damaged clip begins as a real tone but breaks off after 60 bytes, so PlaySound finds no
    // sound in it.
    TestGame game{{{"scenes/Boot.scene", SceneWith(MANAGER)},
                   {"content/src/main.lua", R"(require('testing')
                        function sound() return Host.SoundManager.Instance end
                        function playing(player) return player.isPlaying and player.clip.name or '-' end)"},
                   {"content/a.mp3", Tone()},
                   {"content/b.mp3", Tone()},
                   {"content/damaged.mp3", Tone().substr(0, 60) + std::string(900, '\xFF')}}};
};

TEST_F(SoundManagerTest, TheFlagsLastAcrossRunsAndAnythingButOneIsOff) {
    game.Run("sound():SetIsMusic(true); sound():SetIsSound(false)");
    // Switching music on leaves no is_music entry in the settings at this point, yet the flag
    // reads true after the restart.
    EXPECT_FALSE(Settings::Instance().Has("is_music"));
    game.Restart();
    EXPECT_EQ(game.Eval("sound():IsMusic(), sound():IsSound()"), "true false");
    // Only the value 1 means on, so 2 reads as off.
    Settings::Instance().SetInt("is_music", 2);
    game.Restart();
    EXPECT_EQ(game.Eval("sound():IsMusic()"), "false");
}

TEST_F(SoundManagerTest, WhatPlaysAFrameAfterEachSequenceOfCalls) {
    // Music asked for while music is off is remembered and starts once it is switched on, unless
    // StopMusic came first; a looping effect does not come back that way. A missing clip silences
    // the music that was playing. The Asyn calls need the file's extension, the last one asked for
    // wins, and switching off during a load keeps its clip from starting.
    const std::pair<const char*, const char*> cases[] = {
        {"s:PlayMusic('a'); s:PlaySound2('b.mp3', false)", "a b"},
        {"s:PlayMusic('a'); s:PlayMusic('missing'); s:PlaySound('b', true); s:StopSound2()", "- b"},
        {"s:SetIsMusic(false); s:PlayMusic('a'); s:SetIsSound(false); s:PlaySound('b', false)", "- -"},
        {"s:SetIsMusic(false); s:PlayMusic('a'); s:SetIsMusic(true)", "a -"},
        {"s:PlayMusic('a'); s:StopMusic(); s:SetIsMusic(false); s:SetIsMusic(true)", "- -"},
        {"s:PlaySound('a', true); s:SetIsSound(false); s:SetIsSound(true)", "- -"},
        {"s:PlayMusicAsyn('a.mp3'); s:PlayMusicAsyn('b.mp3'); s:PlaySound2Asyn('a.mp3', false)", "b a"},
        {"s:PlayMusicAsyn('a'); s:PlaySoundAsyn('b', false)", "- -"},
        {"s:PlayMusicAsyn('a.mp3'); s:SetIsMusic(false); s:PlaySoundAsyn('b.mp3', true); s:SetIsSound(false)",
         "- -"},
    };
    for (const auto& [calls, playing] : cases) {
        game.Restart();
        game.Run(std::string("s = sound(); s:SetIsMusic(true); s:SetIsSound(true); ") + calls);
        game.Settle();
        EXPECT_EQ(Playing(), playing) << calls;
    }
}

TEST_F(SoundManagerTest, OnlyLoopsOutlastTheirClipEvenWhileGameTimeStandsStill) {
    game.Run("E.Time.timeScale = 0; sound():PlayMusic('a'); sound():PlaySound('b', true)");
    // The looping music and effect play on through 60 frames. The effect that does not loop then
    // lasts 15 frames and is over in the 16th, a count that hangs on the length of Tone() and the
    // time of one step.
    game.Step(60);
    EXPECT_EQ(Playing(), "a b");
    game.Run("sound():PlaySound('a', false)");
    game.Step(15);
    EXPECT_EQ(Playing(), "a a");
    game.Step(1);
    EXPECT_EQ(Playing(), "a -");
}

TEST_F(SoundManagerTest, ADamagedClipIsLoggedAndALoadMayOutlastTheManager) {
    game.Run("sound():PlaySound('damaged', false)");
    EXPECT_THAT(game.TakeInfos(), Contains("SoundManager PlaySound with null sound damaged"));
    // Both loads are still under way when their manager is destroyed, and the step lets them
    // finish without it.
    game.Run(R"(sound():PlayMusicAsyn('a.mp3'); sound():PlaySoundAsyn('b.mp3', false)
                E.SceneObject.Destroy(sound().sceneObject))");
    game.Step();
    EXPECT_EQ(game.Eval("sound()"), "nil");
}

} // namespace
} // namespace nox::test
