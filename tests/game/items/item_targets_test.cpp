/*
 * Runs the carried-item rules in a small physics room and checks what each contact or drag leaves
 * behind. Some tests load an item above a named body and let it fall until the two touch; others
 * carry it with a simulated finger. They then read active flags, parents, pictures, sounds and
 * bursts. In the table-driven tests every case loads a new scene, so nothing shown or played by
 * one case reaches the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "item_room.h"

namespace itemtest {
namespace {

// A target, an item a few frames above it and one that falls onto it from higher up.
constexpr Vec2 kTarget{-300, -250};
// The item is 40 high and the target 60, so the item's bottom at -210 starts 10 pixels over the
// target's top at -220. That gap leaves time to change the room between load and the touch.
constexpr Vec2 kOnTarget{-300, -190};
constexpr Vec2 kAbove{-300, -150};

// Names count to the last character: "stiker2 " with its trailing blank is used up by its target,
// while "stiker2" is left alone.
struct TargetCase {
    std::string item;
    std::string body;
    bool usedUp;                     // the item is hidden
    std::vector<std::string> shown;  // what the target shows
    int burst;                       // the `firework` element that starts, -1: none
    bool eats;                       // `eat` plays
};

TEST_F(ItemRoomTest, EachTargetAnswersWithItsActionList) {
    const std::vector<TargetCase> cases = {
        {"one", "one-collider", true, {"line"}, 0, true},
        {"for", "for-collider", true, {"fire"}, 0, true},
        {"meat1", "meat-collider", true, {"fire"}, 0, true},
        {"meat2", "meat-collider", true, {"fire"}, 0, true},
        {"disply2", "display-collider", true, {"fire"}, 0, true},
        {"ch3", "ch-collider", true, {"line"}, -1, true},
        {"M1", "M1-collider", true, {"line"}, 0, true},
        {"M10", "M10-collider", true, {"line"}, 0, true},
        {"soap2", "plate-collider", false, {"line"}, 0, false},
        {"red-botal", "botal-collider", true, {"red", "line"}, 0, true},
        {"purpal-botal", "botal-collider", true, {"purple", "line"}, 0, true},
        {"yellow-botal", "botal-collider", true, {"yellow", "line"}, 0, true},
        {"stiker1", "stiker1-collider", true, {"line"}, 0, true},
        {"stiker2 ", "stiker2-collider", true, {"line"}, 0, true},
        {"stiker4", "stiker4-collider", true, {"line"}, 0, true},
        {"pz3", "pz3-collider", true, {"line"}, 0, true},
        {"pz4", "pz4-collider", true, {"line"}, 0, true},
        {"puzzle1", "puzzle1", true, {}, 0, true},
        {"puzzle6", "puzzle6", true, {}, 5, true},
        // Near misses change nothing.
        {"stiker2", "stiker2-collider", false, {}, -1, false},
        {"M1", "M2-collider", false, {}, -1, false},
        {"meat1", "Meat-collider", false, {}, -1, false},
        {"puzzle3", "puzzle4", false, {}, -1, false},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE("\"" + c.item + "\" on \"" + c.body + "\"");
        json gap = target(c.body, kTarget);
        // Every target gets a switched-off picture, not just the puzzle gaps, so the last check of
        // the loop finds an Image to read in each case.
        gap["components"].push_back(picture(120, 60, false));
        load({item(c.item, kOnTarget), gap});
        // The item and the target by place: a puzzle piece and its gap share their name.
        GameObject& thing = at("Free").child(0).gameObject();
        GameObject& body = at("Free").child(1).gameObject();
        const bool soapOnPlate = c.item == "soap2" && c.body == "plate-collider";
        // Has to follow load, which brings a new scene with the fire inactive, and come before the
        // item lands. Since the fire starts lit here, the check below, which wants only the line,
        // passes only if the contact put it out.
        object("fire").setActive(soapOnPlate);  // the soap on the plate puts it out
        // Long enough for the short fall, yet far below the three seconds after which a used
        // bottle comes back, so a bottle is still hidden when it is checked.
        frames(30);
        EXPECT_EQ(!thing.activeSelf(), c.usedUp);
        for (const char* answer : {"line", "fire", "red", "purple", "yellow"}) {
            const bool expected =
                std::find(c.shown.begin(), c.shown.end(), answer) != c.shown.end();
            // Compared both ways: for "red-botal" the red and the line must be on, and the fire,
            // purple and yellow must be off.
            EXPECT_EQ(active(answer), expected) << answer;
        }
        // A burst of -1 equals no index, so all seven must then be still.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(emitting("burst" + std::to_string(i)), i == c.burst) << i;
        EXPECT_EQ(source("eat").isPlaying(), c.eats);
        const bool piece = c.item.starts_with("puzzle");
        // "puzzle3" on "puzzle4" is a piece but is not used up, so the picture has to stay off
        // there.
        EXPECT_EQ(body.getComponent<Image>().enabled(), piece && c.usedUp)
            << "a piece fills only the gap of its own name";
    }
}

TEST_F(ItemRoomTest, TheStoveBurnsTenSecondsUnlessTheCounterPutsTheFireOutAfterOne) {
    struct Case {
        const char* what;
        double counterAt;  // when another item is dropped on the counter; < 0: never
        double outAt;      // when the fire goes out
    };
    const Case cases[] = {
        {"the stove alone", -1, 10},
        {"the counter two seconds in", 2, 3.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cup starts clear of both bodies and settles on the floor, so nothing touches the
        // counter until the cup is dropped on it.
        load({item("food", kOnTarget), target("stove", kTarget), item("cup", {600, -400}),
              target("counter", {300, 0}, false, {300, 40})});
        double t = 0;
        // Turns a time counted from the end of load into a wait. Calls must come in rising order,
        // because only the difference to t is run.
        const auto until = [&](double when) {
            seconds(when - t);
            t = when;
        };
        until(0.2);
        EXPECT_FALSE(active("food")) << "cooked for good";
        EXPECT_TRUE(active("line"));
        EXPECT_TRUE(active("fire"));
        if (c.counterAt >= 0) {
            until(c.counterAt);
            drop("cup", {300, 60});
            // The drop itself takes nine frames, 0.15 s, which until does not see. With the drop
            // at 2, t becomes 2.15; without this, later checks would come that much late.
            t += 9 / 60.0;
        }
        // For the counter case the window is 2.9 to 3.5 seconds, which covers the drop, the cup's
        // short fall and the one second of waiting.
        until(c.outAt - 0.3);
        EXPECT_TRUE(active("fire"));
        until(c.outAt + 0.3);
        EXPECT_FALSE(active("fire"));
        EXPECT_TRUE(active("line")) << "the line stays";
        // Goes past the stove's own ten seconds in the counter case too, so the fire is also seen
        // to stay out then.
        until(11);
        EXPECT_FALSE(active("fire"));
    }
}

TEST_F(ItemRoomTest, AUsedBottleIsBackOnItsShelfAfterThreeSecondsAndShowsItsColourAgain) {
    load({item("red-botal", {-500, 0}), target("botal-collider", {-600, -200})});
    seconds(1);
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        // Hidden again before each use, so the second pass needs the bottle to show its colour
        // anew.
        object("red").setActive(false);
        drop("red-botal", {-600, -150});
        // Stops after 60 frames, so a bottle that misses its target fails the checks instead of
        // looping forever.
        for (int frame = 0; active("red-botal") && frame < 60; ++frame) frames(1);
        EXPECT_TRUE(active("red"));
        EXPECT_TRUE(active("line"));
        int hidden = 0;
        // Counts the hidden frames: 180 of them make 3 seconds, and the tolerance of 0.05 is three
        // frames. The limit of 300 ends the wait for a bottle that stays away.
        for (; !active("red-botal") && hidden < 300; ++hidden) frames(1);
        EXPECT_NEAR(hidden / 60.0, 3, 0.05);
        EXPECT_EQ(parentOf("red-botal"), "Free");
        // Read on the very frame the bottle reappears, before it falls away from this point.
        EXPECT_EQ(at("red-botal").localPosition(), HeldItem::kBottleHome);
        seconds(2);  // lands on the floor, ready for another go
    }
}

TEST_F(ItemRoomTest, ABookShowsItsOwnPictureWhileCarriedAndItsOpenPageInAHand) {
    load({book({-400, 0})});
    seconds(1);
    const auto own = [&] { return object("book").getComponent<Image>().enabled(); };
    const auto page = [&] { return object("open book").getComponent<Image>().enabled(); };
    // Let go 60 pixels over the hand's centre, the book falls into the sensor, and that contact
    // swaps its two pictures.
    drop("book", kRightHand + Vec2{0, 60});
    seconds(0.5);
    EXPECT_EQ(parentOf("book"), "handcol2");
    EXPECT_FALSE(own());
    EXPECT_TRUE(page());
    EXPECT_FALSE(collider("handcol2").enabled()) << "both placements leave it taken";

    carry("book", {-200, 200});
    EXPECT_TRUE(own());
    EXPECT_FALSE(page());
    EXPECT_TRUE(collider("handcol2").enabled());
    release();
}

TEST_F(ItemRoomTest, AnItemLetGoOnARestingPlaceStaysWhereItTouchedIt) {
    json shelf = target("collider", {-300, -250}, false, {200, 20});
    load({item("toy", kAbove), shelf});
    seconds(1);
    EXPECT_EQ(parentOf("toy"), "collider");
    EXPECT_EQ(body("toy").bodyType(), BodyType::Kinematic);
    EXPECT_EQ(body("toy").constraints(), Constraints::FreezeAll);
    // About -220: the shelf's top at -240 plus half the item's height.
    const float y = canvasOf("toy").y;
    EXPECT_GT(y, -250);
    // World (-2, 1) is canvas (-200, 100), so the shelf rises by 350 pixels, and the item, now its
    // child, must keep the same height above it.
    at("collider").setPosition({-2, 1, 0});  // the shelf moves and takes it along
    seconds(1);
    EXPECT_NEAR(canvasOf("toy").y - 100, y - (-250), 1);
}

TEST_F(ItemRoomTest, APlayerItemPassesThroughCharactersChairsItemsAndLayers) {
    struct Case {
        std::string name, tag, itemTag;
        bool passes;
    };
    // "item" and "shelf" are both untagged, so there the name alone decides. The last row repeats
    // "item" under an untagged toy and the pass is gone: the carried item needs its own Player tag
    // as well.
    const std::vector<Case> cases = {
        {"item", "", "Player", true},       {"seat", "chair", "Player", true},
        {"kid2", "Player", "Player", true}, {"layer", "", "Player", true},
        {"shelf", "", "Player", false},     {"item", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " tagged \"" + c.tag + "\", the item \"" + c.itemTag + "\"");
        json under = target(c.name, kTarget, false, {200, 20});
        if (!c.tag.empty()) under["tag"] = c.tag;
        load({item("toy", kAbove, c.itemTag), under});
        seconds(1.5);
        // A toy that passes rests on the floor at -460 + 20 = -440; one that is held rests at -250
        // + 10 + 20 = -220, half the shelf's height and half its own above the shelf's centre.
        if (c.passes)
            EXPECT_NEAR(canvasOf("toy").y, kFloorTop + 20, kResting);
        else
            EXPECT_NEAR(canvasOf("toy").y, kTarget.y + 10 + 20, kResting);
    }
}

TEST_F(ItemRoomTest, MoopSoapAndShampooPlayAndLeanWhileCarried) {
    struct Case {
        const char* name;
        const char* sound;
        float lean;
    };
    for (const Case& c :
         {Case{"Moop", "eat", 72}, Case{"soap2", "music", 0}, Case{"shempo", "music", 72}}) {
        SCOPED_TRACE(c.name);
        load({item(c.name, {-400, 0})});
        seconds(1);
        // A starting turn of 30 makes the soap's lean of 0 a real change; from 0 the check would
        // hold even if nothing set it.
        at(c.name).setLocalRotation(30);
        carry(c.name, {-200, 200});
        EXPECT_TRUE(source(c.sound).isPlaying());
        EXPECT_TRUE(emitting("burst0"));
        EXPECT_EQ(at(c.name).localRotation(), c.lean);
        release();
        EXPECT_FALSE(source(c.sound).isPlaying());
        EXPECT_FALSE(emitting("burst0"));
        EXPECT_EQ(at(c.name).localRotation(), 0);
    }
}

TEST_F(ItemRoomTest, AMissingReferenceEndsOnlyThatEventAtThatStep) {
    // A hand list of two ends the movement at the sweep: the lean after it never comes.
    json shampoo = item("shempo", {-400, 0});
    // Index 3 is the ItemInHand1 component, which item() lists after the body, box and picture. A
    // field set here takes the place of the room's default.
    shampoo["components"][3]["hand"] = {"#handcol1", "#handcol2"};
    // A burst list of one ends the seventh piece's answer before its sound.
    json piece = item("puzzle7", kOnTarget);
    // Piece N starts element N - 1, so "puzzle7" asks for element 6.
    piece["components"][3]["firework"] = {"#burst0"};
    json gap = target("puzzle7", kTarget);
    gap["components"].push_back(picture(120, 60, false));
    load({shampoo, piece, gap});
    seconds(1);
    // Children follow the order given to load: shampoo, piece, gap. The piece is hidden and the
    // gap filled before the burst is looked up, so both remain done.
    EXPECT_FALSE(at("Free").child(1).gameObject().activeSelf());
    EXPECT_TRUE(at("Free").child(2).gameObject().getComponent<Image>().enabled());
    EXPECT_FALSE(source("eat").isPlaying());

    carry("shempo", {-200, 200});
    EXPECT_EQ(parentOf("shempo"), "Dragged");
    EXPECT_EQ(at("shempo").localRotation(), 0);
    release();
    EXPECT_EQ(parentOf("shempo"), "Free") << "the next event runs normally";
    // carry makes eight moves and each ends on the absent third hand, so 8 + 1 = 9.
    EXPECT_EQ(missingReferences().size(), 9u) << "one per movement, one for the piece";
}

}  // namespace
}  // namespace itemtest
