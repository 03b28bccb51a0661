// Two fingers on the buttons of the shipped places: every handler that tells its buttons
// apart by the selected name sees the button of the finger that lets go, though the other
// finger pressed another button since, and that button still answers its own finger.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "place_fixture.h"

namespace gametest {
namespace {

struct Pair {
    const char* handler;
    const char* scene;
    std::vector<const char*> before;  // tapped first, one finger
    const char* first;                // pressed first and let go first
    const char* second;
    const char* firstShows;   // shown once the first finger lets go
    const char* secondShows;  // shown only once the second finger lets go ("" for none)
    friend void PrintTo(const Pair& p, std::ostream* out) { *out << p.handler; }
};

class TwoFingers : public PlaceTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(TwoFingers, TheFirstFingerLetGoClicksItsOwnButton) {
    const Pair& p = GetParam();
    loadShipped(p.scene);
    seconds(5.5);  // the loading panel has gone
    for (const char* name : p.before) click(name);
    fingerDown(1, p.first);
    fingerDown(2, p.second);
    const bool checkSecond = *p.secondShows != '\0';
    if (checkSecond) {
        ASSERT_FALSE(active(p.secondShows));
    }
    fingerUp(1);
    EXPECT_TRUE(active(p.firstShows)) << p.first << " answered";
    if (checkSecond) {
        EXPECT_FALSE(active(p.secondShows)) << p.second << " answered too soon";
    }
    fingerUp(2);
    if (checkSecond) {
        EXPECT_TRUE(active(p.secondShows)) << p.second << " answered";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, TwoFingers,
    ::testing::Values(
        Pair{"MusicManager",
             "Music-scene",
             {},
             "btn3",
             "btn5",
             "Canvas/Front/Instruments/Keyboards/Piano/Keys/btn3/down",
             "Canvas/Front/Instruments/Keyboards/Piano/Keys/btn5/down"},
        Pair{"Buttons_cafe",
             "Cafe-scene",
             {},
             "popcrnmachine",
             "cotton-machine",
             "Canvas/Decor/Cafe fittings/popcrnmachine/Popping",
             "Canvas/Decor/Cafe fittings/cotton-machine/Rack/Candy 1"},
        // The night button darkens the room; the toy chest opens. (The day button shows
        // only at night, in the night button's place.)
        Pair{"Buttons_room",
             "Room-scene",
             {},
             "night",
             "close",
             "Canvas/Room fittings/Night and day/Dark",
             "Canvas/Room fittings/Toy chest/open"},
        Pair{"CharacterSelection",
             "Scene4",
             {"close"},
             "smile",
             "shirt icon",
             "Dress-up/Standing/Head/Faces/Smile",
             "Dress-up/Panels/Shirt panel"},
        Pair{"LiftScene", "Scene4", {}, "lift inddor", "close", "Canvas/Lift/item", "Dress-up"},
        Pair{"PlayingArea", "Scene6", {}, "HammerButton1", "Selection", "txt1", ""}),
    [](const ::testing::TestParamInfo<Pair>& param) { return std::string(param.param.handler); });

// The menus: the place of the finger let go first is the one that loads.
TEST_F(PlaceTest, TwoFingersOnTheMenuLoadThePlaceOfTheFirstLetGo) {
    loadShipped("Selection");
    seconds(5.5);
    fingerDown(1, "Park scene");
    fingerDown(2, "Cafe-scene");
    fingerUp(1);
    frames(1);
    const Scene* scene = host().runtime().activeScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Park scene");
}

}  // namespace
}  // namespace gametest
