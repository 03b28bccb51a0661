// A character's reactions through the real pointer, mixer and contact rules: the faces it
// shows, the one voice it speaks with, and that none of it moves the character.

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "game/characters/reactions.h"
#include "playroom.h"

namespace chartest {
namespace {

using game::Reactions;

// The playroom's characters with the cast's reactions: the faces, a voice and two hands.
json withReactions(json prefab) {
    // Each face starts inactive, so a character at rest shows none, and a face a test finds active
    // was switched on after the load.
    json faces = json::array();
    for (const char* name : {"grin", "laugh", "chew", "sleepy", "wow", "blink"})
        faces.push_back({{"name", name}, {"active", false}});
    prefab["components"].push_back({{"type", "Reactions"}});
    // The helpers below look these children up by name: "face" for the shown faces, "voice" for
    // the clip and pitch. The volume of 0.3 set here keeps the voice under the 0.4 that a later
    // test compares with.
    prefab["children"] = {
        {{"name", "face"}, {"position", {0, 50}}, {"children", faces}},
        {{"name", "voice"}, {"components", {{{"type", "AudioSource"}, {"volume", 0.3}}}}},
        {{"name", "handcol1"}},
        {{"name", "handcol2"}}};
    return prefab;
}

class ReactionsTest : public PlayroomTest {
protected:
    // Stands in for load(), which would write the plain prefab over this one. It leaves the base's
    // log mark at 0, so gameLines() would count from the start of the log here. The ASSERT returns
    // from this helper alone, not from the test that called it.
    void loadWithReactions(const Room& room = {}) {
        content.write("prefabs/character.json", withReactions(scene::characterPrefab()));
        for (const auto& [name, controller] : scene::controllers())
            content.write("animations/" + name + ".json", controller);
        content.write("scenes/Playroom.json", scene::playroom(room));
        ASSERT_TRUE(runtime.loadNow("Playroom")) << ::testing::PrintToString(log->texts());
        frames(2);
    }
    Reactions& reactions(const std::string& name) const {
        return object(name).getComponent<Reactions>();
    }
    // Works only on characters built from the prefab above, because the result of find() is used
    // without a null check.
    AudioSource& voice(const std::string& name) const {
        return at(name).find("voice")->gameObject().getComponent<AudioSource>();
    }
    // The faces of the character that are shown.
    std::vector<std::string> shownFaces(const std::string& name) const {
        std::vector<std::string> out;
        const Transform& face = *at(name).find("face");
        for (int i = 0; i < face.childCount(); ++i)
            if (face.child(i).gameObject().activeSelf())
                out.push_back(face.child(i).gameObject().name());
        return out;
    }
    // Counts the voices of the whole mixer, not of one character, so a test takes a count first
    // and compares against it.
    int voicesMixed() const { return audio.engine().silentMixer()->activeVoices(); }
    // Hides the base's tap(), which takes a screen point; click() still reaches that one because
    // it is resolved in the base class.
    void tap(const std::string& name) {
        press(screenOf(at(name).position()));
        release();
    }
};

TEST_F(ReactionsTest, ATapLaughsAndGigglesAndLeavesTheCharacterAsItWas) {
    loadWithReactions();
    // The character is placed at its resting height, -460 + 49 = -411 canvas pixels (floor top
    // plus half its height), so this wait only lets the physics settle before the position is
    // noted.
    seconds(1);  // standing on the floor
    const Vec3 before = at("girl3").position();
    tap("girl3");

    EXPECT_EQ(shownFaces("girl3"), std::vector<std::string>{"laugh"});
    EXPECT_EQ(voice("girl3").clip(), "giggle");
    EXPECT_TRUE(voice("girl3").isPlaying());
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_TRUE(collider("girl3").enabled()) << "no drag began";
    EXPECT_EQ(at("girl3").position().z, before.z) << "not brought to the finger's depth";
    // Looks in the middle of the hop; the full second further down is what lets it end.
    frames(10);
    const Image& figure = object("girl3").getComponent<Image>();
    EXPECT_GT(figure.drawnOffset.y, 0) << "it hops in drawing";
    EXPECT_EQ(figure.drawnOffset.x, 0);
    seconds(1);
    EXPECT_EQ(figure.drawnOffset.y, 0) << "and lands";
    EXPECT_TRUE(shownFaces("girl3").empty()) << "the face rests again";
    EXPECT_NEAR(at("girl3").position().x, before.x, 1e-4);
    EXPECT_NEAR(at("girl3").position().y, before.y, 1e-4);
}

TEST_F(ReactionsTest, APressThatEndsFarFromWhereItBeganIsNoTap) {
    loadWithReactions();
    // Held in place by another finger, the character takes no drag from this one.
    const Vec2 on = screenOf(at("girl3").position());
    // Finger 1 takes hold first and is never let go in this test, so finger 0's release is the
    // only one that could pass for a tap.
    press(on, 1);
    press(on, 0);
    moveTo(on + Vec2{0, 40}, 0);
    release(0);
    EXPECT_TRUE(shownFaces("girl3").empty());
    EXPECT_FALSE(voice("girl3").isPlaying());
}

TEST_F(ReactionsTest, ANewReactionCutsOffTheVoiceBeforeIt) {
    loadWithReactions();
    const int quiet = voicesMixed();
    tap("girl3");
    ASSERT_EQ(voicesMixed(), quiet + 1);
    ASSERT_EQ(voice("girl3").clip(), "giggle");

    grab("girl3");  // its first lift, while it still giggles
    EXPECT_EQ(voice("girl3").clip(), "whee");
    EXPECT_TRUE(voice("girl3").isPlaying());
    // One above the starting count, not two: a giggle left running beside the whee would show up
    // here.
    EXPECT_EQ(voicesMixed(), quiet + 1) << "the whee replaced the giggle";
}

TEST_F(ReactionsTest, OnlyTheFirstLiftSaysWhee) {
    loadWithReactions();
    grab("girl3");
    EXPECT_EQ(voice("girl3").clip(), "whee");
    EXPECT_TRUE(voice("girl3").isPlaying());
    release();
    // Gives the whee time to end and the character time to fall back; the check after it makes
    // sure that a voice heard in the loop would be a new one.
    seconds(1);
    ASSERT_FALSE(voice("girl3").isPlaying());

    for (int lift = 0; lift < 3; ++lift) {
        grab("girl3");
        // The first lift came before the loop, so index 0 is reported as lift 2 and the last as
        // lift 4.
        EXPECT_FALSE(voice("girl3").isPlaying()) << "lift " << lift + 2;
        release();
        seconds(0.5);
    }
    EXPECT_TRUE(shownFaces("girl3").empty()) << "a drag is no tap";
}

TEST_F(ReactionsTest, VoicesDifferByCharacterAndStayUnderTheMusic) {
    loadWithReactions();
    const float baby = voice("baby2").pitch(), girl = voice("girl3").pitch(),
                boy = voice("Boy1").pitch();
    EXPECT_GT(baby, girl);
    EXPECT_GT(girl, boy);
    for (const char* name : {"baby2", "girl3", "Boy1"})
        EXPECT_LT(voice(name).volume(), 0.4f) << name << ": the music plays at 0.4";
}

struct SeatFace {
    const char* slot;     // the slot's id
    const char* touched;  // the name the rule touches
    const char* face;     // what shows while seated; "" for none
};

void PrintTo(const SeatFace& c, std::ostream* out) {
    *out << c.slot;
}

class SeatFaces : public ReactionsTest, public ::testing::WithParamInterface<SeatFace> {};

TEST_P(SeatFaces, ShowWhileSeatedWhereTheRuleSeats) {
    const SeatFace& c = GetParam();
    loadWithReactions(Room{}.stage(c.slot, c.touched));
    drop("girl3", kStage);
    // Compares the objects themselves, since a staged slot carries the touched name: "swingch",
    // for one, is called "swingnch" here.
    ASSERT_EQ(&at("girl3").parent()->gameObject(), &slot(c.slot));
    // An empty string in the row becomes an empty list, which is how the lift's row expects no
    // face at all.
    const std::vector<std::string> expected =
        *c.face ? std::vector<std::string>{c.face} : std::vector<std::string>{};
    EXPECT_EQ(shownFaces("girl3"), expected);
    seconds(3);
    EXPECT_EQ(shownFaces("girl3"), expected) << "for as long as it sits";
}

const SeatFace kSeatFaces[] = {
    {"chair3", "chair3", "grin"}, {"bedch1", "bedch1", "sleepy"}, {"swingch", "swingnch", "laugh"},
    {"carch", "carch", "laugh"},  {"side1", "side1", "laugh"},    {"jumperch", "jump", "laugh"},
    {"liftch", "lift ch", ""},
};

INSTANTIATE_TEST_SUITE_P(Slots, SeatFaces, ::testing::ValuesIn(kSeatFaces),
                         [](const ::testing::TestParamInfo<SeatFace>& row) {
                             // Test names may hold only letters, digits and underscores and must
                             // not repeat, so the slot id serves and not the touched name, as
                             // "lift ch" has a space. A second row for the same slot would need
                             // another name.
                             return std::string(row.param.slot);
                         });

TEST_F(ReactionsTest, AThingLandingInAHandIsAWow) {
    loadWithReactions();
    frames(1);
    // The toy is created directly under the hand, with no drag or contact, and the next frame is
    // enough for the face to show.
    runtime.createObject("toy", at("girl3").find("handcol2"));
    frames(1);
    EXPECT_EQ(shownFaces("girl3"), std::vector<std::string>{"wow"});
    seconds(1);
    EXPECT_TRUE(shownFaces("girl3").empty());
}

}  // namespace
}  // namespace chartest
