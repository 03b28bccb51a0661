/*
 * Checks that one game::SoundManager survives scene loads, that later copies give way to it, and
 * that effects and background music stay independent. The fixture writes WAV files and scene files
 * to the test's content folder and has the real scene library load them. Each clip holds one
 * constant level, so a single mixed sample shows what is playing: music at 0.25 with the click at
 * 0.06 gives 0.31. Tests load a scene, run frames so that managers can start or remove themselves,
 * and then read level(), voices() and managers().
 */
#include "game/shell/sound_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_folder.h"
#include "engine/content/scene_library.h"
#include "game/shell/sound_effect_relay.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using audiotest::writeConstantWav;

// `field` serves twice: as the manager's field in the scene file and as the stem of the WAV file
// it points to.
struct Effect {
    const char* operation;
    const char* field;
    float level;  // of the clip the field names: every clip has its own
    friend void PrintTo(const Effect& e, std::ostream* out) { *out << e.operation; }
};

// The levels lie 0.01 apart while the checks allow 0.0001, so a wrong clip cannot pass for the
// right one. The first entry must stay the eating clip, because a later test pairs kEffects[0]
// with PlayEatSound.
constexpr Effect kEffects[] = {
    {"PlayEatSound", "eating", 0.01f},      {"PlayItemClickSound", "itemclick", 0.02f},
    {"PlaySwipeSound", "swipe", 0.03f},     {"PlayPeelingSound", "peel", 0.04f},
    {"PlayChopingSound", "chop", 0.05f},    {"PlayClickSound", "play", 0.06f},
    {"PlayAmazingSound", "amazing", 0.07f}, {"PlaylevelCompleteSound", "levelup", 0.08f},
};
// Different levels show whose music plays: 0.25 is Home's, 0.125 is Park's, and 0.375 would be
// both at once.
constexpr float kMusic = 0.25f, kOtherMusic = 0.125f;

// Scene files with sound managers, read by the real scene library.
class Sound : public ShellTest {
protected:
    Sound() {
        const auto sounds = content.path() / "sounds";
        std::filesystem::create_directories(sounds);
        writeConstantWav(sounds / "music.wav", 20, kMusic);
        writeConstantWav(sounds / "other.wav", 20, kOtherMusic);
        for (const Effect& e : kEffects)
            writeConstantWav(sounds / (std::string(e.field) + ".wav"), 0.5, e.level);
        // Scenes now come from files instead of the builder functions that other shell tests
        // define.
        rt.setSceneSource(&library);

        // Background is the manager's own source, playing the music.
        content.writeText("scenes/Home.json", scene(playing("music"), R"(".")", named("Home")));
        content.writeText("scenes/Park.json", scene(playing("other"), R"(".")", named("Park")));
        // Background is a source of its own; the manager's source plays only effects.
        content.writeText(
            "scenes/Effects.json",
            scene(R"({ "type": "AudioSource" })", R"("./Music")",
                  R"({ "name": "Radio", "components": [ { "type": "AudioSource" } ] })"));
        // Has an object but no manager, for loads where nothing competes with the survivor.
        content.writeText("scenes/Empty.json", R"({ "objects": [ { "name": "Nothing" } ] })");
    }

    static std::string playing(const std::string& music) {
        return R"({ "type": "AudioSource", "clip": "file:sounds/)" + music +
               R"(.wav", "loop": true, "playOnAwake": true })";
    }
    static std::string named(const std::string& name) { return R"({ "name": ")" + name + "\" }"; }
    // A "Sound" object with the manager and a child "Music" with a quieter source that is
    // not playing, and one other object.
    static std::string scene(const std::string& ownSource, const std::string& background,
                             const std::string& other) {
        std::string manager = R"({ "type": "SoundManager", "Background": )" + background;
        // Adds one entry per effect, such as `, "eating": "file:sounds/eating.wav"`. The leading
        // comma relies on the Background entry written before the loop.
        for (const Effect& e : kEffects)
            manager += std::string(", \"") + e.field + "\": \"file:sounds/" + e.field + ".wav\"";
        manager += " }";
        // The child's volume of 0.5 makes misrouted sound visible: an effect played through it
        // would come out at half its level.
        return R"({ "objects": [ { "name": "Sound", "components": [ )" + ownSource + ", " +
               manager + R"( ], "children": [ { "name": "Music", "components": [ )" +
               R"({ "type": "AudioSource", "clip": "file:sounds/music.wav", "volume": 0.5 })" +
               R"( ] } ] }, )" + other + " ] }";
    }

    // Walks the objects of the whole run, not just the active scene, so it counts the surviving
    // manager together with any copy that has not yet removed itself.
    int managers() const {
        int n = 0;
        rt.forEachObject(
            [&](GameObject& o) { n += o.findComponent<game::SoundManager>() != nullptr; });
        return n;
    }
    // The mix at this moment (moves the silent mixer on by one sample).
    float level() {
        float stereo[2] = {};
        // The engine hands out its mixer as const, but mixing advances it, hence the cast. Both
        // channels are filled and the first is returned.
        const_cast<Mixer*>(audio.engine().silentMixer())->mix(stereo, 1);
        return stereo[0];
    }
    int voices() const { return audio.engine().silentMixer()->activeVoices(); }

    SceneLibrary library{content.path().string()};
};

// A later scene's own manager is gone as it loads: its controls play through a cue,
// which reaches the manager that survived.
TEST_F(Sound, ACueInALaterScenePlaysOnTheSurvivingManager) {
    // This scene brings its own manager with the other music, so 0.25 in the final level shows
    // that the first manager is the one playing.
    content.writeText("scenes/Cued.json",
                      scene(playing("other"), R"(".")",
                            R"({ "name": "Cue", "components": [ { "type": "SoundCue" } ] })"));
    load("Home");
    frames(2);
    load("Cued");
    frames(2);
    ASSERT_EQ(managers(), 1);
    // The scene file names the component SoundCue; the lookup goes through SoundEffectRelay, which
    // offers the same play calls.
    rt.findObject("Cue")->getComponent<game::SoundEffectRelay>().PlayClickSound();
    frames(1);
    EXPECT_EQ(voices(), 2) << "the music and the click";
    EXPECT_NEAR(level(), kMusic + 0.06f, 1e-4);
}

TEST_F(Sound, TheFirstManagerStaysAcrossLoadsAndLaterCopiesRemoveThemselves) {
    load("Home");
    frames(2);
    game::SoundManager* first = game::SoundManager::ofRun(rt);
    ASSERT_NE(first, nullptr);
    const ObjectId kept = first->gameObject().id();
    EXPECT_NEAR(level(), kMusic, 1e-4);

    // Covers a different scene, the first manager's own scene again, one without a manager, and a
    // repeat after that gap.
    for (const char* next : {"Park", "Home", "Empty", "Park"}) {
        SCOPED_TRACE(next);
        load(next);
        // Gives the newly loaded copy time to remove itself before managers are counted.
        frames(2);
        EXPECT_EQ(managers(), 1);
        EXPECT_EQ(game::SoundManager::ofRun(rt), first);
        EXPECT_EQ(first->gameObject().id(), kept);
        EXPECT_TRUE(first->Background->isPlaying());
        EXPECT_EQ(voices(), 1) << "the music neither restarts nor doubles";
        EXPECT_NEAR(level(), kMusic, 1e-4);
    }
    EXPECT_TRUE(missingReferences().empty());
}

TEST_F(Sound, ALaterSceneCopyBecomesTheInstanceOnceTheFirstIsGone) {
    load("Home");
    frames(1);
    rt.destroy(game::SoundManager::ofRun(rt)->gameObject());
    // Lets the destruction take effect before Park loads; otherwise Park's manager could still
    // meet the first one.
    frames(1);
    load("Park");
    frames(2);
    game::SoundManager* second = game::SoundManager::ofRun(rt);
    ASSERT_NE(second, nullptr);
    // The successor has moved to the kept scene, which is why it outlasts the next load of Home.
    EXPECT_EQ(second->gameObject().scene(), &rt.keptScene());
    EXPECT_NEAR(level(), kOtherMusic, 1e-4);
    load("Home");
    frames(2);
    EXPECT_EQ(game::SoundManager::ofRun(rt), second);
    EXPECT_EQ(managers(), 1);
}

TEST_F(Sound, WithNoManagerInTheSceneTheInstanceIsEmpty) {
    load("Empty");
    frames(1);
    EXPECT_EQ(game::SoundManager::ofRun(rt), nullptr);
}

class Effects : public Sound, public ::testing::WithParamInterface<Effect> {};

// The manager's own source has no clip here, so the level is that of the effects alone. A repeat
// must add to the first play: chop gives 0.05 and then 0.10, where a restart would stay at 0.05.
TEST_P(Effects, PlayTheirClipOnceOnTheManagersSourceAndOverlapWhenRepeated) {
    const Effect& e = GetParam();
    load("Effects");
    frames(1);
    GameObject& manager = find("Sound");
    rt.sendMessage(manager, e.operation);
    frames(1);
    EXPECT_NEAR(level(), e.level, 1e-4);
    // Only a tenth of a second at 60 frames a second, so the first play is still sounding when the
    // second begins.
    frames(6);
    rt.sendMessage(manager, e.operation);
    frames(1);
    EXPECT_NEAR(level(), 2 * e.level, 1e-4);
    EXPECT_FALSE(find("Sound/Music").getComponent<AudioSource>().isPlaying());
}

// Operation names are plain identifiers and differ from each other, so they serve as test names
// without caseName.
INSTANTIATE_TEST_SUITE_P(Table, Effects, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<Effect>& p) {
                             return std::string(p.param.operation);
                         });

TEST_F(Sound, EffectsPlayOverTheMusicWithoutStoppingIt) {
    load("Home");
    frames(1);
    game::SoundManager::ofRun(rt)->PlayEatSound();
    frames(1);
    EXPECT_NEAR(level(), kMusic + kEffects[0].level, 1e-4);
    EXPECT_TRUE(game::SoundManager::ofRun(rt)->Background->isPlaying());
}

// Uses the scene where Background is the child source, so a change that reached the manager's own
// source or the unrelated Radio would show. Music starts at volume 0.5, so reading 0 proves that
// the call arrived.
TEST_F(Sound, VolumeAndPitchChangeOnlyTheBackgroundSource) {
    load("Effects");
    frames(1);
    game::SoundManager& manager = *game::SoundManager::ofRun(rt);
    manager.SetBackgroundMusicVolume(0);
    manager.SetBackgroundMusicPitch(1.5f);
    EXPECT_EQ(find("Sound/Music").getComponent<AudioSource>().volume(), 0);
    EXPECT_EQ(find("Sound/Music").getComponent<AudioSource>().pitch(), 1.5f);
    for (const char* other : {"Sound", "Radio"}) {
        EXPECT_EQ(find(other).getComponent<AudioSource>().volume(), 1) << other;
        EXPECT_EQ(find(other).getComponent<AudioSource>().pitch(), 1) << other;
    }
    manager.SetBackgroundMusicVolume(-2);  // passed through unchecked
    EXPECT_EQ(find("Sound/Music").getComponent<AudioSource>().volume(), -2);
}

}  // namespace
}  // namespace shelltest
