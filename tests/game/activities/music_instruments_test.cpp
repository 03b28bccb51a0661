/*
 * Clicks instruments by name and checks which audio source tried which clip, which drum animates
 * and emits, and which keyboard key is drawn pressed. The tests on `musicRoom()` read sound from
 * the log: every attempt at an unknown clip leaves a warning, `playedClips()` gathers them and
 * `played()` builds the text to compare with. The log is not emptied between clicks, so a second
 * look in the same test sees the earlier entries too. The tests on the shipped room use clips that
 * sound, and count mixer voices above those of the background tune instead.
 */
#include "game/activities/music_instruments.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "place_fixture.h"

namespace gametest {
namespace {

// `drums` and `presses` shorten the drum lists and `Press`.
// Every instrument a 60 px button on a grid. Drums carry their animator, source and notes;
// a first-keyboard key shows "up" and hides "down"; the sources of the keyboards live on
// "Piano/p0".."p10". Clips are names no synthesizer knows, so the one warning a source
// gives for each tells which source played which clip.
std::string musicRoom(int drums = 7, int presses = 8) {
    // These strings collect the manager's parallel lists while the buttons are made. Position ties
    // them together: element 0 of the drum, source, notes and clip lists all belong to drum1, so
    // they must grow in the same pass.
    std::string buttons, drumList, musicList, notesList, btns, press, piano, fx, drumClips;
    int slot = 0;
    // `extra` follows the Button component inside the same array, so it has to begin with a comma
    // or be empty; `children` goes between brackets and may be empty too.
    auto button = [&](const std::string& name, const std::string& extra,
                      const std::string& children) {
        // Ten to a row, 120 px apart, so 60 px gaps keep a click off the neighbours. Slot 23, for
        // example, lands in column 3 of row 2: x = -540 + 360 = -180, y = 240 - 240 = 0.
        const int x = -540 + 120 * (slot % 10), y = 240 - 120 * (slot / 10);
        ++slot;
        if (!buttons.empty()) buttons += ",\n";
        // Each button makes the same call with no argument, so the handler can tell them apart
        // only by the pressed object; the names given here are part of what is tested.
        buttons += R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
                   std::to_string(y) + R"(], "components": [
            { "type": "Image", "shape": "rect", "width": 60, "height": 60, "fill": "#808080" },
            { "type": "Button", "onClick": [ { "target": "Manager", "call": "ONBTNdrum" } ] })" +
                   extra + "], \"children\": [" + children + "] }";
    };
    // Puts the comma before every item but the first, since JSON allows none at the end. Nothing
    // is escaped, so items must hold no quotes or backslashes.
    auto add = [](std::string& list, const std::string& item) {
        list += (list.empty() ? "\"" : ", \"") + item + "\"";
    };
    // All seven drums are built whatever `drums` says; only the manager's lists get shorter. That
    // leaves a button to click whose element is missing.
    for (int i = 0; i < 7; ++i) {
        const std::string name = "drum" + std::to_string(i + 1);
        // With playOnAwake off, an emitting system can only mean that the drum was hit.
        button(name, R"(, { "type": "Animator", "controller": "drum hit" })",
               R"({ "name": "sound", "components": [ { "type": "AudioSource" } ] },
                  { "name": "notes", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] })");
        if (i < drums) {
            add(drumList, "Canvas/" + name);
            add(musicList, "Canvas/" + name + "/sound");
            add(notesList, "Canvas/" + name + "/notes");
            add(drumClips, "hit" + std::to_string(i));
        }
    }
    for (int k = 1; k <= 8; ++k) {
        const std::string name = "btn" + std::to_string(k);
        button(name, "", R"({ "name": "up" }, { "name": "down", "active": false })");
        add(btns, "Canvas/" + name + "/up");
        // `Btns` keeps its eight elements while `Press` may stop earlier, so a handler can find
        // the resting look of a key and not the pressed one.
        if (k <= presses) add(press, "Canvas/" + name + "/down");
    }
    for (int k = 1; k <= 11; ++k) button("G" + std::to_string(k), "", "");
    button("music1", "", "");
    for (int k = 1; k <= 10; ++k) button("music1 (" + std::to_string(k) + ")", "", "");
    button("guitar", "", "");  // wired to the handler but in no row
    std::string sources;
    // Eleven sources and eleven clips: the first keyboard uses the first eight, the "music1" row
    // all of them.
    for (int k = 0; k <= 10; ++k) {
        add(piano, "Piano/p" + std::to_string(k));
        add(fx, "note" + std::to_string(k));
        sources += std::string(k ? ", " : "") + R"({ "name": "p)" + std::to_string(k) +
                   R"(", "components": [ { "type": "AudioSource" } ] })";
    }
    return R"({ "objects": [
      { "prefab": "camera" },
      { "name": "Canvas", "scale": 0.0138889, "children": [ )" +
           buttons + R"( ] },
      { "name": "Piano", "children": [ )" +
           sources + R"( ] },
      { "name": "Manager", "components": [ { "type": "MusicManager",
          "drum": [)" +
           drumList + "], \"music\": [" + musicList + "], \"musicalnote\": [" + notesList +
           "], \"drumsound\": [" + drumClips + "], \"Btns\": [" + btns + "], \"Press\": [" + press +
           "], \"Piano\": [" + piano + "], \"Pianofx\": [" + fx + R"(] } ] }
    ] })";
}

// What the warning of a source playing an unknown clip starts with.
std::string played(const std::string& source, const std::string& clip) {
    // Has to match the engine's warning letter for letter up to the quote that closes the clip
    // name, where `playedClips()` cuts the line.
    return "audio: '" + source + "' cannot play '" + clip + "'";
}

class MusicInstrumentsTest : public PlaceTest {
protected:
    std::vector<std::string> playedClips() {
        std::vector<std::string> out;
        // Cuts the reason off but keeps the closing quote: "audio: 'a' cannot play 'b': why"
        // becomes "audio: 'a' cannot play 'b'". In a line without "': " the npos wraps to 0 and an
        // empty string is listed, which fails the comparison rather than hiding the line.
        for (const std::string& line : lines(LogLevel::Warning))
            if (line.starts_with("audio: ")) out.push_back(line.substr(0, line.find("': ") + 1));
        return out;
    }
    std::string drumState(int n) {
        return find("Canvas/drum" + std::to_string(n)).getComponent<Animator>().currentState();
    }
    bool emitting(int n) {
        return find("Canvas/drum" + std::to_string(n) + "/notes")
            .getComponent<ParticleSystem>()
            .isEmitting();
    }
    // Reads both looks and expects exactly one of them, so it suits only rooms where `Press`
    // covers the key; the test with shorter lists asks `active()` directly.
    bool keyDown(int k) {
        const std::string key = "Canvas/btn" + std::to_string(k);
        const bool up = active(key + "/up"), down = active(key + "/down");
        EXPECT_NE(up, down) << key << " shows both looks or neither";
        return down;
    }
};

// One button and everything that should follow from clicking it. A 0 in `drum` or `key` equals no
// number in the loops from 1, so such a row expects every drum at rest or every key up.
struct Row {
    const char* button;
    const char* source;  // that played
    const char* clip;
    int drum;  // 1..7 when a drum, else 0
    const char* state;
    int key;  // 1..8 on the first keyboard, else 0
    // Makes a failing row print its button name instead of the raw bytes of the struct.
    friend void PrintTo(const Row& r, std::ostream* out) { *out << r.button; }
};

class MusicRow : public MusicInstrumentsTest, public ::testing::WithParamInterface<Row> {};

TEST_P(MusicRow, PlaysItsClipOnItsSourceAndShowsItsAnswer) {
    const Row& row = GetParam();
    load(musicRoom());
    click(std::string("Canvas/") + row.button);
    // Comparing the whole list checks two things at once: the right source tried the right clip,
    // and no other source tried one.
    EXPECT_EQ(playedClips(), std::vector<std::string>{played(row.source, row.clip)});
    for (int n = 1; n <= 7; ++n) {
        // `currentState()` gives a std::string, so this compares text and not pointers. The row's
        // state is read for its own drum only, which is why the keys can leave it empty.
        EXPECT_EQ(drumState(n), n == row.drum ? row.state : "rest") << "drum" << n;
        EXPECT_EQ(emitting(n), n == row.drum) << "drum" << n;
    }
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(keyDown(k), k == row.key) << "btn" << k;
}

// On the "btn" and "music1" rows source and clip advance together, while the "G" rows stay on p0
// and change only the clip. The last two drums answer with states of their own, "plate" and
// "plate1".
INSTANTIATE_TEST_SUITE_P(
    Rows, MusicRow,
    ::testing::Values(
        Row{"drum1", "Canvas/drum1/sound", "hit0", 1, "drum", 0},
        Row{"drum2", "Canvas/drum2/sound", "hit1", 2, "drum", 0},
        Row{"drum3", "Canvas/drum3/sound", "hit2", 3, "drum", 0},
        Row{"drum4", "Canvas/drum4/sound", "hit3", 4, "drum", 0},
        Row{"drum5", "Canvas/drum5/sound", "hit4", 5, "drum", 0},
        Row{"drum6", "Canvas/drum6/sound", "hit5", 6, "plate", 0},
        Row{"drum7", "Canvas/drum7/sound", "hit6", 7, "plate1", 0},
        Row{"btn1", "Piano/p0", "note0", 0, "", 1}, Row{"btn2", "Piano/p1", "note1", 0, "", 2},
        Row{"btn3", "Piano/p2", "note2", 0, "", 3}, Row{"btn4", "Piano/p3", "note3", 0, "", 4},
        Row{"btn5", "Piano/p4", "note4", 0, "", 5}, Row{"btn6", "Piano/p5", "note5", 0, "", 6},
        Row{"btn7", "Piano/p6", "note6", 0, "", 7}, Row{"btn8", "Piano/p7", "note7", 0, "", 8},
        Row{"G1", "Piano/p0", "note0", 0, "", 0}, Row{"G2", "Piano/p0", "note1", 0, "", 0},
        Row{"G3", "Piano/p0", "note2", 0, "", 0}, Row{"G4", "Piano/p0", "note3", 0, "", 0},
        Row{"G5", "Piano/p0", "note4", 0, "", 0}, Row{"G6", "Piano/p0", "note5", 0, "", 0},
        Row{"G7", "Piano/p0", "note6", 0, "", 0}, Row{"G8", "Piano/p0", "note7", 0, "", 0},
        Row{"G9", "Piano/p0", "note8", 0, "", 0}, Row{"G10", "Piano/p0", "note9", 0, "", 0},
        Row{"G11", "Piano/p0", "note10", 0, "", 0}, Row{"music1", "Piano/p0", "note0", 0, "", 0},
        Row{"music1 (1)", "Piano/p1", "note1", 0, "", 0},
        Row{"music1 (2)", "Piano/p2", "note2", 0, "", 0},
        Row{"music1 (3)", "Piano/p3", "note3", 0, "", 0},
        Row{"music1 (4)", "Piano/p4", "note4", 0, "", 0},
        Row{"music1 (5)", "Piano/p5", "note5", 0, "", 0},
        Row{"music1 (6)", "Piano/p6", "note6", 0, "", 0},
        Row{"music1 (7)", "Piano/p7", "note7", 0, "", 0},
        Row{"music1 (8)", "Piano/p8", "note8", 0, "", 0},
        Row{"music1 (9)", "Piano/p9", "note9", 0, "", 0},
        Row{"music1 (10)", "Piano/p10", "note10", 0, "", 0}));

TEST_F(MusicInstrumentsTest, ANameInNoRowChangesNothing) {
    load(musicRoom());
    // The click does reach the handler, as this button is wired like the others; what is tested is
    // that an unmatched name falls through every row.
    click("Canvas/guitar");
    EXPECT_TRUE(playedClips().empty());
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(emitting(n));
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(keyDown(k));
}

TEST_F(MusicInstrumentsTest, AFirstKeyboardKeyIsDrawnPressedForAFifthOfASecond) {
    load(musicRoom());
    click("Canvas/btn5");
    EXPECT_TRUE(keyDown(5));
    // The looks at 0.15 s and 0.25 s lie on either side of the 0.2 s limit with some frames to
    // spare, so the few frames the click takes do not matter.
    seconds(0.15);
    EXPECT_TRUE(keyDown(5));
    seconds(0.1);
    EXPECT_FALSE(keyDown(5));
}

// The second press comes two frames after the first; 0.2 s after the first the key rests,
// though the second press's own call is still to come.
TEST_F(MusicInstrumentsTest, APressAgainWithinTheFifthDoesNotLengthenIt) {
    load(musicRoom());
    click("Canvas/btn5");
    click("Canvas/btn5");
    // One entry for two presses, because a source warns once for each clip.
    EXPECT_EQ(playedClips(), std::vector<std::string>{played("Piano/p4", "note4")});
    // Only 0.19 s after the second press but over 0.2 s after the first: had the second press
    // restarted the time, the key would still be down here.
    seconds(0.19);
    EXPECT_FALSE(keyDown(5));
}

TEST_F(MusicInstrumentsTest, ShorterListsEndTheHandlerAtTheMissingElement) {
    load(musicRoom(/*drums=*/6, /*presses=*/4));
    click("Canvas/drum7");  // no seventh drum: nothing after that step
    EXPECT_EQ(drumState(7), "rest");
    EXPECT_FALSE(emitting(7));
    EXPECT_TRUE(playedClips().empty());
    click("Canvas/btn5");  // the resting look hides, the pressed one is missing
    // Key 5 is element 4, and `Press` ends at element 3. The handler has switched "up" off by then
    // and stops before it reaches the sound.
    EXPECT_FALSE(active("Canvas/btn5/up"));
    EXPECT_TRUE(playedClips().empty());
    click("Canvas/drum6");  // later presses run normally
    EXPECT_EQ(drumState(6), "plate");
    // The list covers the whole test, so this single entry also shows that the two cut-short
    // presses played nothing.
    EXPECT_EQ(playedClips(), std::vector<std::string>{played("Canvas/drum6/sound", "hit5")});
}

// Two fingers on two keys, the first let go first: each key sounds its own note once, when
// its own finger lets go.
struct TwoKeys {
    const char* first;
    const char* second;
    // Needs at least one entry, as the test reads `notes[0]` after the first finger is lifted.
    std::vector<std::string> notes;  // in the order they sound
    friend void PrintTo(const TwoKeys& k, std::ostream* out) { *out << k.first << "+" << k.second; }
};

class TwoFingerKeys : public MusicInstrumentsTest, public ::testing::WithParamInterface<TwoKeys> {};

TEST_P(TwoFingerKeys, SoundEachNoteOnceWhenItsFingerLetsGo) {
    const TwoKeys& keys = GetParam();
    load(musicRoom());
    fingerDown(1, std::string("Canvas/") + keys.first);
    fingerDown(2, std::string("Canvas/") + keys.second);
    fingerUp(1);
    // Both fingers have been down by now, yet only the lifted one has sounded: a key answers the
    // release, not the press.
    EXPECT_EQ(playedClips(), std::vector<std::string>{keys.notes[0]});
    fingerUp(2);
    EXPECT_EQ(playedClips(), keys.notes);
}

// The pairs cover two sources, one source with two clips, a row played downwards, and two kinds of
// instrument at once.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoFingerKeys,
    ::testing::Values(
        TwoKeys{"btn3", "btn5", {played("Piano/p2", "note2"), played("Piano/p4", "note4")}},
        TwoKeys{"G1", "G2", {played("Piano/p0", "note0"), played("Piano/p0", "note1")}},
        TwoKeys{
            "music1 (2)", "music1 (1)", {played("Piano/p2", "note2"), played("Piano/p1", "note1")}},
        TwoKeys{
            "drum1", "btn8", {played("Canvas/drum1/sound", "hit0"), played("Piano/p7", "note7")}}));

// Notes that really sound, on the game's own music room.
class ShippedMusicRoom : public PlaceTest {
protected:
    // The order matters: the voices are counted after the wait and before any click, so `notes()`
    // can subtract the tune and leave only what the test plays.
    ShippedMusicRoom() {
        loadShipped("Music-scene");
        seconds(6);  // the loading panel is gone
        music = voices();
    }
    int notes() const { return voices() - music; }
    // The room holds several managers; a test that needs a particular one finds it by path
    // instead.
    game::MusicInstruments& manager() {
        return *host().runtime().findObjectOfType<game::MusicInstruments>();
    }

    int music = 0;  // the place's background tune
};

// The xylophone and the bells have managers of their own, for voices of their own: the
// xylophone's keys share its one source, each bell has its own.
TEST_F(ShippedMusicRoom, XylophoneKeysSoundOverEachOtherOnItsOneSource) {
    auto& xylophone =
        find("Canvas/Front/Instruments/Keyboards/Xylophone").getComponent<game::MusicInstruments>();
    auto& bells =
        find("Canvas/Front/Instruments/Keyboards/Bells").getComponent<game::MusicInstruments>();
    click("G1");
    click("G2");
    click("music1");
    EXPECT_EQ(notes(), 3) << "a later note cuts no earlier one off";
    // Stopping one source at a time shows who played what: of three voices the xylophone's source
    // held two (G1 and G2), so one is left, and that one ends with the bell.
    xylophone.Piano[0]->stop();
    frames(1);
    EXPECT_EQ(notes(), 1) << "both bars were on the xylophone's source";
    bells.Piano[0]->stop();
    frames(1);
    EXPECT_EQ(notes(), 0) << "the bell on the first bell's";
}

TEST_F(ShippedMusicRoom, EveryInstrumentAnswersAFinger) {
    std::vector<std::string> names;
    for (int n = 1; n <= 7; ++n) names.push_back("drum" + std::to_string(n));
    for (int k = 1; k <= 8; ++k) names.push_back("btn" + std::to_string(k));
    for (int k = 1; k <= 11; ++k) names.push_back("G" + std::to_string(k));
    names.push_back("music1");
    for (int k = 1; k <= 10; ++k) names.push_back("music1 (" + std::to_string(k) + ")");
    for (const std::string& name : names) {
        // An instrument is judged by a count of exactly one, so the sound before it must be over.
        // ASSERT ends the test here because a leftover voice would falsify every later count.
        seconds(2);  // the last sound has died away
        ASSERT_EQ(notes(), 0) << "before " << name;
        click(name);
        EXPECT_EQ(notes(), 1) << name << " is silent or out of reach";
    }
    EXPECT_TRUE(lines(LogLevel::Warning).empty());
}

TEST_F(ShippedMusicRoom, TheKeysPlayAScaleAndTheDrumsSevenSounds) {
    // This local hides the `notes()` method for the rest of the test.
    const std::vector<std::string>& notes = manager().Pianofx;
    ASSERT_EQ(notes.size(), 11u);
    for (std::size_t i = 1; i < notes.size(); ++i) {
        const std::optional<float> low = noteFrequency(notes[i - 1]),
                                   high = noteFrequency(notes[i]);
        ASSERT_TRUE(low && high) << notes[i - 1] << " " << notes[i];
        // A semitone multiplies the frequency by about 1.059 and a whole tone by about 1.122, so
        // 1.05 to 1.13 admits both; three semitones, about 1.189, fall outside.
        EXPECT_GT(*high, *low * 1.05f) << notes[i] << " is not a step above " << notes[i - 1];
        EXPECT_LT(*high, *low * 1.13f) << notes[i] << " skips a step of the scale";
    }
    const std::vector<std::string>& drums = manager().drumsound;
    // The set drops repeats, so 7 counts different clip names, not elements.
    EXPECT_EQ(std::set<std::string>(drums.begin(), drums.end()).size(), 7u);
}

}  // namespace
}  // namespace gametest
