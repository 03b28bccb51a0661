// The skeleton cheers once its last bone is in: not before, once only while it stays
// whole, and again only after an outline has emptied and been filled again.

#include "game/activities/skeleton_finish.h"

#include <gtest/gtest.h>

#include <string>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace activitytest::skeleton {
namespace {

// Heights in canvas pixels: the top face of the floor, and the level at which bones are carried
// across.
constexpr float kFloorTop = -300;
constexpr float kHigh = 300;

// The centre is 30 above the floor, half the box's height of 60, so the bone starts out standing
// on it and does not drop first.
json bone(const std::string& name, float x) {
    json o = thing(
        name, {x, kFloorTop + 30},
        {{{"type", "Rigidbody2D"}, {"constraints", "freezeRotation"}},
         box(40, 60),
         {{"type", "Image"}, {"width", 40}, {"height", 60}},
         {{"type", "DinoScene"}, {"parent", "#Table"}, {"parent1", "#Carried"}, {"rb", "."}}});
    // Bones and outlines share the names puzzle1 and puzzle2, so an id could not tell them apart;
    // both go without and are found by path.
    o.erase("id");
    return o;
}

// The picture starts switched off, and an enabled one is how the tests recognise a filled outline.
// The box is 10 px wider than a bone on every side.
json outline(const std::string& name, Vec2 at) {
    json o = thing(name, at, {box(60, 80), {{"type", "Image"}, {"enabled", false}}});
    o.erase("id");
    return o;
}

class SkeletonFinish : public DragRoom {
protected:
    // Hides the base class's `load`. A null `payoff` leaves the Skeleton without one while the
    // Cheer object stays in the scene, so `cheering()` can still be asked.
    void load(const json& payoff = "#Cheer") {
        json outlines = {{"name", "Outlines"},
                         {"components", {{{"type", "Skeleton"}, {"payoff", payoff}}}},
                         {"children", {outline("puzzle1", kFirst), outline("puzzle2", kSecond)}}};
        json cheer = thing("Cheer", {0, 200},
                           {{{"type", "Payoff"}, {"particles", "./Confetti"}, {"sound", "."}},
                            {{"type", "AudioSource"}, {"clip", "pop"}}});
        cheer["children"] = {{{"name", "Confetti"},
                              {"components",
                               {{{"type", "ParticleSystem"},
                                 {"playOnAwake", false},
                                 {"loop", false},
                                 {"duration", 0.3}}}}}};
        DragRoom::load(
            json::array({thing("floor", {0, kFloorTop - 10}, {box(3000, 20)}),
                         outlines,
                         cheer,
                         {{"name", "Carried"}, {"id", "Carried"}},
                         {{"name", "Table"},
                          {"id", "Table"},
                          {"children", {bone("puzzle1", -400), bone("puzzle2", -300)}}}}));
    }

    static constexpr Vec2 kFirst{200, 0}, kSecond{400, 0};

    void put(const std::string& name, Vec2 at) {
        GameObject& b = object("Canvas/Table/" + name);
        // Positions are in world units, the waypoints in pixels.
        const float x = b.transform().position().x * kPixelsPerUnit;
        // Straight up, across, then down, so the bone passes over its neighbour and the other
        // outline. For puzzle1 that is (-400, 300), (200, 300), (200, 0).
        carry(b, {{x, kHigh}, {at.x, kHigh}, at});
        release();
    }
    bool cheering() {
        return object("Confetti").getComponent<ParticleSystem>().isEmitting() ||
               object("Cheer").getComponent<AudioSource>().isPlaying();
    }
    Image& outlineImage(const std::string& name) {
        return object("Canvas/Outlines/" + name).getComponent<Image>();
    }
};

TEST_F(SkeletonFinish, TheLastBoneInCheersOnceAndOnlyAnEmptiedOutlineRearmsIt) {
    load();
    // Filled in reverse order, so the cheer cannot hang on puzzle2 being the last.
    put("puzzle2", kSecond);
    ASSERT_TRUE(outlineImage("puzzle2").enabled());
    EXPECT_FALSE(cheering()) << "one bone of two";
    seconds(1);
    put("puzzle1", kFirst);
    ASSERT_TRUE(outlineImage("puzzle1").enabled());
    EXPECT_TRUE(cheering()) << "the last bone";
    // Long enough for the first cheer to end; the second wait then shows that none follows it.
    seconds(3);
    EXPECT_FALSE(cheering());
    seconds(3);
    EXPECT_FALSE(cheering()) << "still whole: no second cheer";

    // No rule empties an outline; should one empty, the next finish cheers anew.
    outlineImage("puzzle1").setEnabled(false);
    // These frames run while the outline is empty; switched off and on between two frames, the gap
    // could pass unnoticed.
    frames(2);
    EXPECT_FALSE(cheering());
    outlineImage("puzzle1").setEnabled(true);
    frames(1);
    EXPECT_TRUE(cheering());
}

TEST_F(SkeletonFinish, WithoutAPayoffTheBonesStillFillTheirOutlinesQuietly) {
    // Becomes a JSON null in the `payoff` field.
    load(nullptr);
    put("puzzle1", kFirst);
    put("puzzle2", kSecond);
    seconds(1);
    // The bones must have gone in, or the silence checked next would prove nothing.
    EXPECT_TRUE(outlineImage("puzzle1").enabled() && outlineImage("puzzle2").enabled());
    EXPECT_FALSE(cheering());
    EXPECT_TRUE(missingReferences().empty()) << "no line every frame";
}

}  // namespace
}  // namespace activitytest::skeleton
