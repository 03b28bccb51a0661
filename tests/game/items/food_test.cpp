/*
 * Checks when food is eaten: only tagged "Player", on a body named exactly "face", and not while a
 * finger still carries it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_room.h"

namespace itemtest {
namespace {

// Food as the scenes carry it: the held item's drag moves it, its Food script eats it.
json food(const std::string& name, Vec2 at, const std::string& tag = "Player") {
    json f = item(name, at, tag);
    f["components"].push_back({{"type", "Eat"}});
    return f;
}

TEST_F(ItemRoomTest, FoodCarriedAcrossAFaceIsEatenOnlyWhenLetGoThere) {
    load({food("apple", {-400, 0})});
    seconds(1);
    carry("apple", kFace);
    // The collider is off during the drag, so crossing the face eats nothing.
    frames(20);  // held over the face
    EXPECT_TRUE(active("apple"));
    EXPECT_FALSE(collider("apple").enabled());
    // Silenced first, so that a sound after the release can only come from the eating.
    source("eat").stop();

    release();
    frames(2);
    EXPECT_FALSE(active("apple"));
    EXPECT_TRUE(source("eat").isPlaying());
}

TEST_F(ItemRoomTest, OnlyPlayerFoodOnABodyNamedExactlyFaceIsEaten) {
    struct Case {
        std::string tag, body;
        bool eaten;
    };
    const std::vector<Case> cases = {
        {"Player", "face", true},   {"", "face", false},       {"Player", "Face", false},
        {"Player", "face ", false}, {"Player", "hand", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.tag + "\" on \"" + c.body + "\"");
        // The food starts 20 units from the body, so they meet without a drag; each case loads its
        // own room.
        load({food("cake", {-300, -230}, c.tag), target(c.body, {-300, -250})});
        frames(10);
        EXPECT_EQ(!active("cake"), c.eaten);
        EXPECT_EQ(source("eat").isPlaying(), c.eaten);
    }
}

}  // namespace
}  // namespace itemtest
