/*
 * Drives game::LiftButtons through button clicks and checks the scene reached, the script's count,
 * whether the companion shows and which animation states started. floor() builds and loads a scene
 * from a LiftSetup; the lift's animation states write "lift" and "lift1" to the shared journal,
 * which played() copies. With the companion hidden a floor button loads its scene at once; with it
 * shown the closing state plays first and the load follows three seconds later. The door button
 * goes by the count instead, so count and companion can disagree, and several cases start from
 * such a state.
 */
#include "game/shell/lift_buttons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shelltest {
namespace {

// Cases fill this with designated initialisers, which must follow the declaration order: `{.open =
// true, .liftBound = false}` compiles, the reverse does not.
struct LiftSetup {
    bool open = false;  // `item` shown when the scene starts
    int count = 0;
    bool liftBound = true;
};

// A floor with a lift, its companion, the lift's five buttons and the four floors.
class Lift : public ShellTest {
protected:
    // Gives each floor button a scene to load. These scenes hold no objects, so after a ride there
    // is no Panel or LiftItem left to query.
    Lift() { emptyScenes({"Scene4", "Scene5", "Scene6", "5th Floor"}); }

    void floor(LiftSetup setup = {}) {
        // The builder is stored and run at load, so it takes its own copy of `setup`.
        defineScene("Floor", [this, setup] {
            GameObject& c = canvas();
            GameObject& lift = object("Lift", &c, {0, 150, 0});
            liftAnimator(lift);
            GameObject& item = object("LiftItem", &c, {300, 150, 0});
            item.setActive(setup.open);
            GameObject& panel = object("Panel");
            auto& buttons = panel.addComponent<game::LiftButtons>();
            // Left unbound, `lift` stays an empty reference, which is how the missing-lift cases
            // are made.
            if (setup.liftBound) buttons.lift = lift;
            buttons.item = item;
            buttons.count = setup.count;
            float x = -300;
            // All these buttons send the same OnBtnClick to the panel, so only the object name
            // tells them apart. They are 64 pixels wide and 150 apart, so none covers its
            // neighbour.
            for (const char* name : {"lift inddor", "next1", "next2", "pre1", "pre2", "next3"}) {
                button(name, c, {x, -200, 0}, panel, "OnBtnClick");
                x += 150;
            }
        });
        load("Floor");
        frames(1);
    }

    int count() { return find("Panel").getComponent<game::LiftButtons>().count; }
    bool open() { return find("LiftItem").activeSelf(); }
    // Returns a copy, so emptying the log takes journal().clear(), not played().clear().
    std::vector<std::string> played() { return journal(); }
};

// The values index kStarts in rideName, so both must keep the same order.
enum class Start { Closed, OpenByButton, OpenOnArrival };

struct Ride {
    const char* button;
    Start start;
    const char* scene;
    friend void PrintTo(const Ride& r, std::ostream* out) {
        *out << r.button << " from state " << static_cast<int>(r.start);
    }
};

// Each button occurs once per start, so the start is needed to keep test names unique, as in
// `next1_OpenByButton`.
std::string rideName(const ::testing::TestParamInfo<Ride>& ride) {
    constexpr const char* kStarts[] = {"Closed", "OpenByButton", "OpenOnArrival"};
    return std::string(ride.param.button) + "_" + kStarts[static_cast<int>(ride.param.start)];
}

class Rides : public Lift, public ::testing::WithParamInterface<Ride> {};

// The companion, not the count, decides which path a ride takes: OpenOnArrival has a count of 0
// and is still delayed, just like OpenByButton with a count of 1.
TEST_P(Rides, LoadTheFloorAtOnceWhenClosedAndThreeSecondsAfterClosingWhenOpen) {
    const Ride& r = GetParam();
    floor({.open = r.start == Start::OpenOnArrival});
    if (r.start == Start::OpenByButton) click("lift inddor");
    const int countBefore = count();
    // Drops the "lift" logged by the door click, so that only what the ride itself starts is
    // compared.
    journal().clear();

    click(r.button);
    // The floor has already been replaced here, so the checks further down would find neither
    // panel nor companion.
    if (r.start == Start::Closed) {
        EXPECT_EQ(sceneName(), r.scene);
        EXPECT_TRUE(played().empty());
        return;
    }
    // The checks at 2.9 and 3.1 seconds leave 6 frames on either side of the load, room for any
    // frames the click itself takes.
    const double pressed = gameTime();
    EXPECT_EQ(played(), std::vector<std::string>{"lift1"});
    EXPECT_TRUE(open()) << "the companion stays shown";
    EXPECT_EQ(count(), countBefore);
    until(pressed + 2.9);
    EXPECT_EQ(sceneName(), "Floor");
    until(pressed + 3.1);
    EXPECT_EQ(sceneName(), r.scene);
}

INSTANTIATE_TEST_SUITE_P(Table, Rides,
                         ::testing::Values(Ride{"next1", Start::Closed, "Scene5"},
                                           Ride{"next2", Start::Closed, "Scene6"},
                                           Ride{"pre1", Start::Closed, "Scene4"},
                                           Ride{"pre2", Start::Closed, "Scene5"},
                                           Ride{"next3", Start::Closed, "5th Floor"},
                                           Ride{"next1", Start::OpenByButton, "Scene5"},
                                           Ride{"next2", Start::OpenByButton, "Scene6"},
                                           Ride{"pre1", Start::OpenByButton, "Scene4"},
                                           Ride{"pre2", Start::OpenByButton, "Scene5"},
                                           Ride{"next3", Start::OpenByButton, "5th Floor"},
                                           Ride{"next1", Start::OpenOnArrival, "Scene5"},
                                           Ride{"next2", Start::OpenOnArrival, "Scene6"},
                                           Ride{"pre1", Start::OpenOnArrival, "Scene4"},
                                           Ride{"pre2", Start::OpenOnArrival, "Scene5"},
                                           Ride{"next3", Start::OpenOnArrival, "5th Floor"}),
                         rideName);

// The count acts as a switch: 0 goes to 1 and opens, 1 goes back to 0 and closes. The journal is
// not cleared between clicks, so each expected list holds the whole sequence so far.
TEST_F(Lift, TheDoorButtonAlternatesOpenAndClose) {
    floor();
    click("lift inddor");
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(open());
    EXPECT_EQ(played(), std::vector<std::string>{"lift"});
    click("lift inddor");
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(open());
    EXPECT_EQ(played(), (std::vector<std::string>{"lift", "lift1"}));
    click("lift inddor");
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(open());
    EXPECT_EQ(played(), (std::vector<std::string>{"lift", "lift1", "lift"}));
    EXPECT_EQ(sceneName(), "Floor");
}

// The companion starts shown while the count is 0, so the first click counts to 1 and plays the
// opening state; only the second click closes.
TEST_F(Lift, OpenOnArrivalOpensAgainThenCloses) {
    floor({.open = true});
    click("lift inddor");
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(open());
    EXPECT_EQ(played(), std::vector<std::string>{"lift"});
    click("lift inddor");
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(open());
}

// The door click hides the companion and takes the count from 1 to 0, but the pending load stays,
// still timed from the press on pre1.
TEST_F(Lift, ClosingDuringARideStillLoadsTheFloor) {
    floor();
    click("lift inddor");
    click("pre1");
    const double pressed = gameTime();
    click("lift inddor");
    EXPECT_FALSE(open());
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(played(), (std::vector<std::string>{"lift", "lift1"}))
        << "the closing state was playing already";
    until(pressed + 2.9);
    EXPECT_EQ(sceneName(), "Floor");
    until(pressed + 3.1);
    EXPECT_EQ(sceneName(), "Scene4");
}

// The count goes from 5 to 6 and then 7, and neither click opens or closes anything.
TEST_F(Lift, ACountAboveOneLeavesTheDoorButtonWithoutEffect) {
    floor({.count = 5});
    click("lift inddor");
    click("lift inddor");
    EXPECT_EQ(count(), 7);
    EXPECT_FALSE(open());
    EXPECT_TRUE(played().empty());
}

class OtherNames : public Lift, public ::testing::WithParamInterface<const char*> {};

// Builds its own floor because floor() makes only the known names. SCENE5GETTRUE is an operation
// the script answers as a message, yet it means nothing as a button name.
TEST_P(OtherNames, DoNothing) {
    defineScene("Floor", [this] {
        GameObject& c = canvas();
        GameObject& lift = object("Lift", &c, {0, 150, 0});
        liftAnimator(lift);
        GameObject& item = object("LiftItem", &c);
        GameObject& panel = object("Panel");
        auto& buttons = panel.addComponent<game::LiftButtons>();
        buttons.lift = lift;
        buttons.item = item;
        button(GetParam(), c, {0, -200, 0}, panel, "OnBtnClick");
    });
    load("Floor");
    frames(1);
    click(GetParam());
    // Four seconds outlast the three-second delay, so a ride scheduled by mistake would show up
    // too.
    until(gameTime() + 4);
    EXPECT_EQ(sceneName(), "Floor");
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(played().empty());
}

INSTANTIATE_TEST_SUITE_P(Names, OtherNames,
                         ::testing::Values("lift indoor", "Lift inddor", "lift inddor ", "Next1",
                                           "next1 ", "pre3", "SCENE5GETTRUE"),
                         [](const ::testing::TestParamInfo<const char*>& c) {
                             return caseName(c.index, c.param);
                         });

// The click counts first and then ends at the empty lift reference, before the companion is shown.
// With the companion still hidden, next2 loads at once despite the count of 1.
TEST_F(Lift, AMissingLiftStopsAtTheAnimationAndAClosedRideNeedsNone) {
    floor({.liftBound = false});
    click("lift inddor");
    EXPECT_EQ(count(), 1) << "counted before the animator was needed";
    EXPECT_FALSE(open());
    EXPECT_EQ(missingReferences().size(), 1u);
    click("next2");
    EXPECT_EQ(sceneName(), "Scene6");
}

// An open ride needs the closing animation before it sets up its load, so the empty reference
// leaves no load pending even after four seconds.
TEST_F(Lift, AMissingLiftStopsAnOpenRideBeforeItIsScheduled) {
    floor({.open = true, .liftBound = false});
    click("next1");
    until(gameTime() + 4);
    EXPECT_EQ(sceneName(), "Floor");
    EXPECT_EQ(missingReferences().size(), 1u);
}

// Reaches the same scene as next3 by sending the operation straight to the panel, with no button
// selected by a click.
TEST_F(Lift, ScenesCallTheFifthFloorByName) {
    floor();
    rt.sendMessage(find("Panel"), "SCENE5GETTRUE");
    frames(1);
    EXPECT_EQ(sceneName(), "5th Floor");
}

}  // namespace
}  // namespace shelltest
