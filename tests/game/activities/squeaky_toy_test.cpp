/*
 * Taps a toy in its standing and its fallen look and checks the sound, the puff of particles and
 * the hop. The hop is read from the picture's drawing offset, apart from the object's position,
 * which has to stay put. Both looks call the same Squeak on the one SqueakyToy, and each test
 * checks the look that is showing.
 */
#include "game/activities/squeaky_toy.h"

#include <gtest/gtest.h>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace activitytest {
namespace {

// A teddy standing on a frozen body, tapped through its collider, and its knocked-over
// look (hidden, a picture of its own that takes taps for it), as the playroom has them.
class Teddy : public DragRoom {
protected:
    Teddy() {
        // Down carries the button but no picture; its child Look has the picture, and a tap there
        // reaches the button of its parent.
        json down = thing(
            "Down", {0, -20},
            {{{"type", "Button"}, {"onClick", {{{"target", "#Teddy"}, {"call", "Squeak"}}}}}});
        down["active"] = false;
        down["children"] =
            json::array({thing("Look", {}, {{{"type", "Image"}, {"width", 120}, {"height", 90}}})});
        // The teddy's own picture ignores taps, so they can only arrive through its 80 by 120 box.
        // The `looks` list names Down, although the picture that hops is on its child.
        json objects = {
            thing("Teddy", {0, 0},
                  {{{"type", "Image"}, {"width", 90}, {"height", 120}, {"raycastTarget", false}},
                   {{"type", "Rigidbody2D"}, {"constraints", "freezeAll"}, {"gravityScale", 0}},
                   box(80, 120),
                   {{"type", "Button"}, {"onClick", {{{"target", "#Teddy"}, {"call", "Squeak"}}}}},
                   {{"type", "SqueakyToy"},
                    {"sound", "#Squeak"},
                    {"puff", "#Hearts"},
                    {"looks", {"#Teddy", "#Down"}}}}),
            down, thing("Squeak", {}, {{{"type", "AudioSource"}, {"clip", "whee"}}}),
            thing("Hearts", {0, 60},
                  {{{"type", "ParticleSystem"},
                    {"playOnAwake", false},
                    {"loop", false},
                    {"duration", 0.2}}})};
        load(objects);
    }
    void tap(const std::string& name) {
        press(screenOf(at(name).position()));
        release();
    }
    bool squeaking() { return object("Squeak").getComponent<AudioSource>().isPlaying(); }
    bool puffing() { return object("Hearts").getComponent<ParticleSystem>().isEmitting(); }
    // The offset moves the drawing alone; 0 means that the picture is drawn where its object
    // stands.
    float drawnHeight(const std::string& name) {
        return object(name).getComponent<Image>().drawnOffset.y;
    }
};

TEST_F(Teddy, ATapSqueaksPuffsAndHopsInDrawingOnly) {
    const Vec3 stands = at("Teddy").position();
    tap("Teddy");
    EXPECT_TRUE(squeaking());
    EXPECT_TRUE(puffing());
    // Catches the picture in mid-hop; after 0.5 s more the hop must have ended at exactly 0, with
    // no offset left over.
    seconds(0.1);
    EXPECT_GT(drawnHeight("Teddy"), 0);
    EXPECT_EQ(at("Teddy").position(), stands) << "its body and touch area stay";
    seconds(0.5);
    EXPECT_EQ(drawnHeight("Teddy"), 0);
    EXPECT_FALSE(squeaking());
}

// Knocked over: the standing look switched off and the fallen one shown, as the hammers do.
TEST_F(Teddy, KnockedOverItSqueaksAndItsFallenLookHops) {
    // Switches off the picture and not the object: the SqueakyToy sits on Teddy, and the fallen
    // look's button calls it there.
    object("Teddy").getComponent<Image>().setEnabled(false);
    object("Down").setActive(true);
    // One frame with the fallen look in the scene before it is tapped.
    frames(1);
    tap("Canvas/Down/Look");
    EXPECT_TRUE(squeaking());
    seconds(0.1);
    EXPECT_GT(drawnHeight("Canvas/Down/Look"), 0);
    seconds(0.5);
    EXPECT_EQ(drawnHeight("Canvas/Down/Look"), 0);
    // Squeaking in this state must not report a missing reference either.
    EXPECT_TRUE(missingReferences().empty());
}

}  // namespace
}  // namespace activitytest
