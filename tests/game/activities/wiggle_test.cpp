// A puzzle piece answers a tap with its wiggle and its sound, and only a tap: every drag
// carries it as before and makes neither, even one that ends where it began.

#include "game/activities/wiggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"

namespace activitytest::wiggle {
namespace {

constexpr float kFloorTop = -300;
constexpr Vec2 kOutline{300, 0};

// Lays out a floor, a bone resting on it under Table, and a hidden outline to drag it to. The
// bone's Look and Sound are children, so the rocking can be measured apart from the body.
class Piece : public DragRoom {
protected:
    Piece() {
        json look = {{"name", "Look"}};
        json sound = thing("Sound", {}, {{{"type", "AudioSource"}, {"clip", "bongo"}}});
        sound.erase("id");
        // The centre sits half the 60-high box above the floor's top, at y -270, so the bone
        // starts in contact instead of falling.
        json bone = thing(
            "puzzle3", {-300, kFloorTop + 30},
            {{{"type", "Rigidbody2D"}, {"constraints", "freezeRotation"}},
             box(40, 60),
             {{"type", "Image"}, {"width", 40}, {"height", 60}},
             {{"type", "DinoScene"}, {"parent", "#Table"}, {"parent1", "#Carried"}, {"rb", "."}},
             {{"type", "Animator"}, {"controller", "dino piece"}},
             {{"type", "Wiggle"}, {"show", "."}, {"sound", "./Sound"}}});
        bone["children"] = {look, sound};
        json outline =
            thing("outline", kOutline, {box(60, 80), {{"type", "Image"}, {"enabled", false}}});
        // The outline shares the bone's name, so only paths tell them apart: Canvas/puzzle3 is the
        // outline, Canvas/Table/puzzle3 the bone.
        outline["name"] = "puzzle3";
        load(json::array({thing("floor", {0, kFloorTop - 10}, {box(3000, 20)}),
                          outline,
                          {{"name", "Carried"}, {"id", "Carried"}},
                          {{"name", "Table"}, {"id", "Table"}, {"children", {bone}}}}));
    }

    GameObject& bone() const { return object("Canvas/Table/puzzle3"); }
    // Takes the piece as an argument because bone() looks under Table, and a carried piece is
    // found under Carried. The state's name alone is not enough: the animator must also still be
    // playing.
    static bool wiggling(const GameObject& piece) {
        const auto& animator = piece.getComponent<Animator>();
        return animator.currentState() == "wiggle" && animator.isPlaying();
    }
    bool wiggling() const { return wiggling(bone()); }
    bool sounding() const {
        return object("Canvas/Table/puzzle3/Sound").getComponent<AudioSource>().isPlaying();
    }
};

TEST_F(Piece, ATapWigglesItsLookAndSoundsWhileItsBodyStaysPut) {
    seconds(1);  // at rest on the floor
    const Vec3 before = bone().transform().position();
    const Vec2 on = screenOf(before);
    press(on);
    release();
    EXPECT_TRUE(wiggling());
    EXPECT_TRUE(sounding());
    frames(5);  // the look rocks furthest a tenth of a second in
    EXPECT_GT(at("Canvas/Table/puzzle3/Look").localRotation(), 13);
    EXPECT_EQ(bone().transform().rotation(), 0);
    // Compared exactly, so even a slight nudge from the tap fails.
    EXPECT_EQ(bone().transform().position(), before);
    EXPECT_EQ(parentOf("Canvas/Table/puzzle3"), "Table");
    seconds(1);
    EXPECT_EQ(at("Canvas/Table/puzzle3/Look").localRotation(), 0) << "still again";
}

struct Gesture {
    const char* name;
    // Each offset is added to the press point, not to the previous move, so a final {0, 0} returns
    // to the start.
    std::vector<Vec2> moves;  // from the press point, in screen pixels
    bool tap;
};

void PrintTo(const Gesture& g, std::ostream* out) {
    *out << g.name;
}

class Gestures : public Piece, public ::testing::WithParamInterface<Gesture> {};

TEST_P(Gestures, OnlyAPressAndReleaseWithoutADragIsATap) {
    const Gesture& g = GetParam();
    const Vec2 from = screenOf(bone().transform().position());
    press(from);
    for (Vec2 by : g.moves) moveTo(from + by);
    release();
    EXPECT_EQ(wiggling(), g.tap);
    EXPECT_EQ(sounding(), g.tap);
    // The piece must be back under Table after a drag too, which is also what lets the path
    // lookups above find it.
    EXPECT_EQ(parentOf("Canvas/Table/puzzle3"), "Table");
}

// The jitter strays at most about 5.4 pixels from the press, at {-5, 2}, while the drags go 60
// away.
INSTANTIATE_TEST_SUITE_P(
    Table, Gestures,
    ::testing::Values(Gesture{"still", {}, true},
                      Gesture{"a_jitter_under_the_threshold", {{4, -3}, {-5, 2}}, true},
                      Gesture{"a_drag_away", {{0, -20}, {0, -60}}, false},
                      Gesture{
                          "a_drag_back_to_where_it_began", {{0, -30}, {0, -60}, {0, 0}}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Piece, ADragStillPutsTheBoneInItsOutlineWithoutAWiggle) {
    // Fetched before the carry, since this path no longer leads to the piece once it moves under
    // Carried.
    const AudioSource& sound = object("Canvas/Table/puzzle3/Sound").getComponent<AudioSource>();
    // Lifts the bone to y 200, crosses to the outline's x, then lowers it onto the outline. The
    // pointer stays down until the release below, so the next checks see the fit made before
    // letting go.
    carry(bone(), {{-300, 200}, {kOutline.x, 200}, kOutline});
    GameObject& carried = object("Canvas/Carried/puzzle3");
    EXPECT_FALSE(carried.activeInHierarchy());
    // The outline's image was built disabled, so finding it enabled shows that the piece was
    // accepted.
    EXPECT_TRUE(object("Canvas/puzzle3").getComponent<Image>().enabled());
    release();
    EXPECT_FALSE(wiggling(carried));
    EXPECT_FALSE(sound.isPlaying());
}

}  // namespace
}  // namespace activitytest::wiggle
