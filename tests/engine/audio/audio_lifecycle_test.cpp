// How a source follows its object: play on awake, going inactive, destruction, copies.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "audio_scene.h"

namespace audiotest {
namespace {

// The ways a source stops being active and enabled, and comes back. Each object "A"
// sits under a parent "P".
struct Toggle {
    const char* name;
    std::function<void(GameObject& a, bool on)> set;
    // GoogleTest finds this by argument lookup and prints a failing parameter as its name; without
    // it the struct would be dumped as raw bytes.
    friend void PrintTo(const Toggle& t, std::ostream* out) { *out << t.name; }
};

void setObject(GameObject& a, bool on) {
    a.setActive(on);
}
// Leaves A's own flag on, so A goes inactive only through its parent.
void setParent(GameObject& a, bool on) {
    a.transform().parent()->gameObject().setActive(on);
}
void setComponent(GameObject& a, bool on) {
    a.getComponent<AudioSource>().setEnabled(on);
}

const Toggle kToggles[] = {
    {"object", setObject}, {"parent", setParent}, {"component", setComponent}};

class ToggleTest : public AudioScene, public ::testing::WithParamInterface<Toggle> {
protected:
    // A looping long clip on "P/A", and "B" beside it playing the short one in a loop.
    void loadPair(bool aPlaysOnAwake, bool aStartsOff) {
        load([&] {
            GameObject& parent = object("P");
            AudioSource& a = sound("A", kLong, &parent.transform());
            a.setLoop(true);
            if (aPlaysOnAwake) setField(a, "playOnAwake", true);
            // Switched off while the scene is still being built, so A is already off when the
            // objects wake; after the load it would be too late to hold back play on awake.
            if (aStartsOff) GetParam().set(a.gameObject(), false);
            sound("B", kShort).setLoop(true);
        });
        // B is started by hand and never toggled, so its level belongs in each later sum and shows
        // that a change to A leaves it alone.
        source("B").play();
    }
    void set(bool on) { GetParam().set(find("P/A"), on); }
};

TEST_P(ToggleTest, PlayOnAwakePlaysTheFirstTimeTheSourceBecomesActive) {
    loadPair(true, true);
    seconds(0.1);
    EXPECT_FALSE(source("P/A").isPlaying()) << "not active yet";
    set(true);
    seconds(0.1);
    EXPECT_TRUE(source("P/A").isPlaying());
    EXPECT_FLOAT_EQ(level(), kLongLevel + kShortLevel);
    set(false);
    set(true);
    // Off and on again without a frame between: the first activation has used up play on awake, so
    // only B is left in the mix.
    seconds(0.1);
    EXPECT_FALSE(source("P/A").isPlaying()) << "only the first time";
    EXPECT_FLOAT_EQ(level(), kShortLevel);
}

TEST_P(ToggleTest, GoingInactiveStopsEverySoundAndPlaysNothingUntilActiveAgain) {
    loadPair(true, false);
    source("P/A").playOneShot(kShort);
    seconds(0.1);
    // One long level for A's loop, and two short ones: A's one-shot and B's loop.
    EXPECT_FLOAT_EQ(level(), kLongLevel + 2 * kShortLevel);
    set(false);
    AudioSource& a = find("P/A").getComponent<AudioSource>();
    // Calls made while inactive are dropped, not saved up; otherwise they would be heard after
    // switching back on.
    a.play();
    a.playOneShot(kShort);
    seconds(0.1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(level(), kShortLevel) << "B plays on";
    set(true);
    seconds(0.1);
    // Play on awake was used up at load, so coming back starts nothing, but an explicit play works
    // again.
    EXPECT_FALSE(a.isPlaying());
    a.play();
    seconds(0.1);
    EXPECT_FLOAT_EQ(level(), kLongLevel + kShortLevel);
}

INSTANTIATE_TEST_SUITE_P(Ways, ToggleTest, ::testing::ValuesIn(kToggles),
                         [](const auto& test) { return std::string(test.param.name); });

using AudioLifecycleTest = AudioScene;

TEST_F(AudioLifecycleTest, PlayOnAwakePlaysAsTheSceneLoads) {
    load([&] {
        setField(sound("On", kShort), "playOnAwake", true);
        sound("Off", kLong);
    });
    // Checked without stepping a frame after the load, so the source has to count as playing at
    // once.
    EXPECT_TRUE(source("On").isPlaying());
    EXPECT_FALSE(source("Off").isPlaying());
}

// A disc shown on its player: it plays every time it is shown, not only the first, and
// the place music sinks under it until it is hidden again.
TEST_F(AudioLifecycleTest, ASourceThatPlaysOnEnableLowersTheMusicWhileItIsShown) {
    load([&] {
        AudioSource& music = sound("Music", kLong);
        music.setLoop(true);
        setField(music, "playOnAwake", true);
        setField(music, "music", true);
        AudioSource& disc = sound("Disc", kLong);
        disc.setLoop(true);
        setField(disc, "playOnEnable", true);
        setField(disc, "duckMusic", 0.25f);
        // Hidden before it wakes, so that the load itself is no first showing and the level below
        // is the music's alone.
        disc.gameObject().setActive(false);
    });
    seconds(0.1);
    ASSERT_FLOAT_EQ(level(), kLongLevel);
    for (int shown = 1; shown <= 2; ++shown) {
        find("Disc").setActive(true);
        // Half a second leaves the music's glide time to finish, so the exact levels can be
        // compared.
        seconds(0.5);
        EXPECT_TRUE(source("Disc").isPlaying()) << "shown " << shown;
        // Both play the same clip: the disc at full level and the music at a quarter of it, 1.25
        // levels together.
        EXPECT_FLOAT_EQ(level(), kLongLevel * (1 + 0.25f)) << "shown " << shown;
        find("Disc").setActive(false);
        seconds(0.5);
        EXPECT_FALSE(source("Disc").isPlaying());
        EXPECT_FLOAT_EQ(level(), kLongLevel);
    }
    EXPECT_FLOAT_EQ(source("Music").volume(), 1) << "the music keeps its own volume";
}

TEST_F(AudioLifecycleTest, DestroyingAnObjectFreesTheSourcesOfItsWholeTree) {
    std::shared_ptr<Component> held;
    load([&] {
        GameObject& parent = object("P");
        sound("A", kLong, &parent.transform()).setLoop(true);
        sound("B", kShort).setLoop(true);
    });
    held = find("P/A").components().front();  // as a script may keep it
    auto& a = static_cast<AudioSource&>(*held);
    a.play();
    source("B").play();
    seconds(0.1);
    ASSERT_EQ(audio.sourceCount(), 2u);
    // Only the parent is destroyed; A's source must go with it, though `held` still keeps the
    // component itself alive.
    runtime.destroy(find("P"));
    seconds(0.1);
    EXPECT_EQ(audio.sourceCount(), 1u);
    EXPECT_FLOAT_EQ(level(), kShortLevel);
    a.play();  // on a destroyed object: nothing, and no new source
    seconds(0.1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(audio.sourceCount(), 1u);
    EXPECT_FLOAT_EQ(level(), kShortLevel);
}

TEST_F(AudioLifecycleTest, ACopiedObjectHasASourceOfItsOwn) {
    load([&] {
        AudioSource& a = sound("A", kLong);
        a.setLoop(true);
        a.setVolume(0.5f);
        setField(a, "playOnAwake", true);
    });
    seconds(0.1);
    // The original has already used its play on awake; the copy takes over that field and the
    // volume of 0.5, but not the used-up state.
    AudioSource& copy = runtime.instantiate(find("A")).getComponent<AudioSource>();
    seconds(0.1);
    EXPECT_EQ(audio.sourceCount(), 2u);
    EXPECT_TRUE(copy.isPlaying()) << "a copy is a new object and plays on its own awake";
    EXPECT_FLOAT_EQ(level(), 2 * 0.5f * kLongLevel);
    copy.setVolume(1);
    seconds(0.1);
    // The copy now adds 1 and the original still 0.5, which shows that the volume is not shared.
    EXPECT_FLOAT_EQ(level(), 1.5f * kLongLevel);
    copy.stop();
    seconds(0.1);
    EXPECT_TRUE(source("A").isPlaying());
    EXPECT_FLOAT_EQ(level(), 0.5f * kLongLevel);
    runtime.destroy(copy.gameObject());
    seconds(0.1);
    EXPECT_EQ(audio.sourceCount(), 1u);
    EXPECT_TRUE(source("A").isPlaying());
    EXPECT_FLOAT_EQ(level(), 0.5f * kLongLevel);
}

}  // namespace
}  // namespace audiotest
