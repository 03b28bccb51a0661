/*
 * Checks the hammer machine by building a small room in JSON, pressing its buttons through screen
 * input and reading back which objects are shown as game time passes. A press reaches the
 * OnBtnClick of the component on "Clicks", which shows a text or a hammer, and a hammer shown over
 * its own teddy knocks that teddy down. Each test calls build before anything else, because the
 * helpers look objects up by name in the loaded room. Durations are bracketed by one check just
 * before the expected moment and another just after it.
 */
#include "game/activities/hammer_machine.h"

#include <gtest/gtest.h>

#include <string>

#include "drag_room.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"
#include "engine/ui/event_system.h"

namespace activitytest::hammer {
namespace {

// Every button calls the same method on "Clicks" and passes no argument, so the call itself does
// not say which button was pressed.
json button(const std::string& name, Vec2 at, bool shown = true) {
    json b = thing(
        name, at,
        {{{"type", "Image"}, {"width", 60}, {"height", 60}},
         {{"type", "Button"}, {"onClick", {{{"target", "#Clicks"}, {"call", "OnBtnClick"}}}}}});
    b["active"] = shown;
    return b;
}

json hidden(const std::string& name, Vec2 at = {}) {
    json o = thing(name, at);
    o["active"] = false;
    return o;
}

// Where a teddy stands; a hammer is put over one of them.
constexpr Vec2 kTeddyAt[] = {{-300, -200}, {0, -200}, {300, -200}};

// The fields every HammerMachine of the room is bound to.
json areaFields() {
    // "teddy1" and "teddy2" are lists by state, not by toy: the first holds the three standing
    // figures, the second the three fallen ones. Both must keep the same toy order.
    return {{"btn1", "#HammerButton1"},
            {"btn2", "#HammerButton2"},
            {"btn3", "#HammerButton3"},
            {"machine", "#Machine"},
            {"txt1", "#txt1"},
            {"txt2", "#txt2"},
            {"txt3", "#txt3"},
            {"teddy1", {"#teddy1", "#teddy2", "#teddy3"}},
            {"teddy2", {"#teddy1 down", "#teddy2 down", "#teddy3 down"}},
            {"hammer", {"#hammer1", "#hammer2", "#hammer3", "#hammer4"}}};
}

// The play area: the machine with its three buttons and texts, three teddies standing on
// frozen bodies, and the hammers "hammer2" to "hammer4", each over the teddy `over` says.
class PlayArea : public DragRoom {
protected:
    // `over` holds zero-based indices into kTeddyAt, and its first entry belongs to "hammer2". The
    // default {2, 1, 0} therefore puts hammer2 over teddy3, hammer3 over teddy2 and hammer4 over
    // teddy1, which is each hammer's own teddy.
    void build(int shownButton = 1, const std::array<int, 3>& over = {2, 1, 0}) {
        json objects = {
            thing("Clicks", {}, {{{"type", "PlayingArea"}}}),
            thing("Machine", {0, 200}, {{{"type", "Animator"}, {"controller", "play machine"}}}),
            hidden("txt1"),
            hidden("txt2"),
            hidden("txt3"),
            hidden("hammer1", {0, 300})};
        for (int i = 1; i <= 3; ++i)
            objects.push_back(button("HammerButton" + std::to_string(i), {-300.0f + 100 * i, 100},
                                     i == shownButton));
        // The buttons are 60 wide and 100 apart, here at x = 300, 400 and 500, so a press at one
        // centre cannot land on its neighbour.
        for (int i = 4; i <= 6; ++i)
            objects.push_back(button("HammerButton" + std::to_string(i), {100.0f * i - 100, 350}));
        for (int t = 0; t < 3; ++t) {
            const std::string name = "teddy" + std::to_string(t + 1);
            objects.push_back(
                thing(name, kTeddyAt[t],
                      {{{"type", "Image"}, {"width", 60}, {"height", 80}, {"raycastTarget", false}},
                       {{"type", "Rigidbody2D"}, {"constraints", "freezeAll"}, {"gravityScale", 0}},
                       box(60, 80)}));
            objects.push_back(hidden(name + " down", kTeddyAt[t]));
        }
        for (int h = 0; h < 3; ++h) {
            // The hammer sits 60 above the teddy's centre. Half heights of 30 and 40 add up to 70,
            // so the two boxes overlap by 10 as soon as the hammer is switched on, without it
            // having to move.
            json hammer = thing("hammer" + std::to_string(h + 2), kTeddyAt[over[h]] + Vec2{0, 60},
                                {{{"type", "PlayingArea"}},
                                 {{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}},
                                 box(40, 60)});
            hammer["active"] = false;
            objects.push_back(hammer);
        }
        load(objects, {{"PlayingArea", areaFields()}});
    }

    void click(const std::string& name) {
        press(screenOf(at(name).position()));
        release();
    }
    // `toy` counts from 0 while the names count from 1. The teddy's object stays active when it
    // falls, so the test is whether its Image is enabled and the fallen figure is hidden.
    bool standing(int toy) const {
        return object("teddy" + std::to_string(toy + 1)).getComponent<Image>().enabled() &&
               !shown("teddy" + std::to_string(toy + 1) + " down");
    }
    std::string machineState() const {
        return object("Machine").getComponent<Animator>().currentState();
    }
};

// The three rows used below form a ring: 1 offers 2, 2 offers 3 and 3 offers 1 again.
struct Turn {
    int button;         // 1 to 3, the one offered
    const char* state;  // the machine's animation
    int next;           // the button offered 6 seconds later
};

class MachineTurns : public PlayArea, public ::testing::WithParamInterface<Turn> {};

TEST_P(MachineTurns, PlayTheirAnimationShowTheTextForSixSecondsThenOfferTheNext) {
    const Turn& t = GetParam();
    build(t.button);
    const std::string own = "HammerButton" + std::to_string(t.button);
    const std::string text = "txt" + std::to_string(t.button);
    const std::string next = "HammerButton" + std::to_string(t.next);
    click(own);
    const double pressed = gameTime();
    EXPECT_FALSE(shown(own));
    EXPECT_TRUE(shown(text));
    EXPECT_EQ(machineState(), t.state);
    EXPECT_TRUE(shown("hammer1"));
    // Time already spent since the press is subtracted, so waits do not add up. The checks fall at
    // about 0.28 and 0.33 seconds for the hammer, then 5.98 and 6.03 for the text.
    seconds(0.3 - (gameTime() - pressed) - 0.02);
    EXPECT_TRUE(shown("hammer1"));
    seconds(0.05);
    EXPECT_FALSE(shown("hammer1"));
    seconds(6 - (gameTime() - pressed) - 0.02);
    EXPECT_TRUE(shown(text));
    EXPECT_FALSE(shown(next));
    seconds(0.05);
    EXPECT_FALSE(shown(text));
    EXPECT_TRUE(shown(next));
    for (int other = 1; other <= 3; ++other) {
        if (other != t.next) {
            EXPECT_FALSE(shown("HammerButton" + std::to_string(other))) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayArea, MachineTurns,
                         ::testing::Values(Turn{1, "machine", 2}, Turn{2, "machine2", 3},
                                           Turn{3, "machine3", 1}),
                         [](const auto& p) { return "Button" + std::to_string(p.param.button); });

TEST_F(PlayArea, HammerButtonsFlashTheirHammerForAFifthOfASecondFromTheFirstPress) {
    build(1, {0, 0, 0});  // every hammer over teddy1: only hammer4 may knock it over
    for (int b = 4; b <= 6; ++b) {
        SCOPED_TRACE(b);
        const std::string hammer = "hammer" + std::to_string(b - 2);
        click("HammerButton" + std::to_string(b));
        const double first = gameTime();
        EXPECT_TRUE(shown(hammer));
        seconds(0.05);
        // If this second press restarted the flash, the hammer would last until at least 0.25
        // seconds after the first. The check at about 0.23 would then still find it shown and
        // fail.
        click("HammerButton" + std::to_string(b));  // again within the flash
        seconds(0.2 - (gameTime() - first) - 0.02);
        EXPECT_TRUE(shown(hammer));
        seconds(0.05);
        EXPECT_FALSE(shown(hammer));
        seconds(1.1);
    }
}

TEST_F(PlayArea, AHammerKnocksOverOnlyItsOwnTeddyAndItStandsUpASecondLater) {
    build(1, {0, 0, 0});     // all three over teddy1
    click("HammerButton4");  // hammer2: teddy3's hammer
    click("HammerButton5");  // hammer3: teddy2's hammer
    // A tenth of a second is shorter than the 0.2 second flash, so both foreign hammers are still
    // over teddy1 when it is found standing.
    seconds(0.1);
    EXPECT_TRUE(standing(0));
    click("HammerButton6");  // hammer4: teddy1's own hammer
    // One frame is run so that the overlap can take effect before the teddy is looked at.
    frames(1);
    const double hit = gameTime();
    EXPECT_FALSE(object("teddy1").getComponent<Image>().enabled());
    EXPECT_TRUE(shown("teddy1 down"));
    EXPECT_TRUE(shown("teddy1"));  // its body stays
    EXPECT_TRUE(standing(1) && standing(2));
    seconds(1 - (gameTime() - hit) - 0.02);
    EXPECT_FALSE(standing(0));
    seconds(0.05);
    EXPECT_TRUE(standing(0));
}

TEST_F(PlayArea, EachHammerKnocksItsOwnTeddy) {
    build();  // hammer2 over teddy3, hammer3 over teddy2, hammer4 over teddy1
    for (int b = 4; b <= 6; ++b) click("HammerButton" + std::to_string(b));
    frames(1);
    EXPECT_FALSE(standing(0));
    EXPECT_FALSE(standing(1));
    EXPECT_FALSE(standing(2));
    // Longer than the one second a teddy stays down, so all three must be up again.
    seconds(1.2);
    EXPECT_TRUE(standing(0) && standing(1) && standing(2));
}

TEST_F(PlayArea, NothingSelectedChangesNothing) {
    build();
    // Called directly, with no press before it, so no button has been selected in the event
    // system.
    object("Clicks").getComponent<game::HammerMachine>().OnBtnClick();
    frames(1);
    EXPECT_TRUE(shown("HammerButton1"));
    EXPECT_FALSE(shown("txt1"));
    EXPECT_FALSE(shown("hammer1"));
    EXPECT_TRUE(missingReferences().empty());
}

}  // namespace
}  // namespace activitytest::hammer
