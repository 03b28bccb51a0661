/*
 * Presses fitting buttons in a room built for the test and compares what shows afterwards with a
 * line of text. The row tables are first checked for gaps and repeats; after that the cases run
 * through place(), press() and snapshot(), with a separate group where a target is missing. Rows
 * that act after a delay have tests of their own, which move game time to just before and just
 * after the moment. One script and one count serve all the buttons of a place, so the order of the
 * presses matters.
 */
#include "game/fittings/fittings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "fittings_room.h"

namespace fittingstest {
namespace {

using namespace game::fittingrows;

TEST(FittingRows, EveryRowOnceUnderItsOwnName) {
    // These two rows are in none of the five tables below, so they are entered by hand; without
    // them the total would be 79.
    std::map<int, std::string> byTest = {{kBallMachineTest, kBallMachine}, {kLayerTest, kLayer}};
    auto add = [&byTest](int test, const char* name) {
        // emplace() refuses a key that is already there, so a number used by two rows fails here
        // with its value, not just as a wrong total below.
        EXPECT_TRUE(byTest.emplace(test, name).second) << "test " << test << " twice";
    };
    for (const auto& row : kOneShots) add(row.test, row.name);
    for (const auto& row : kAnimations) add(row.test, row.name);
    for (const auto& row : kToggles) add(row.test, row.name);
    for (const auto& row : kCycles) add(row.test, row.name);
    for (const auto& row : kFillUps) add(row.test, row.name);
    EXPECT_EQ(kRowCount, 81);
    ASSERT_EQ(byTest.size(), 81u);
    // With 81 distinct whole numbers, a lowest of 1 and a highest of 81 leave no room for a gap.
    EXPECT_EQ(byTest.begin()->first, 1);
    EXPECT_EQ(byTest.rbegin()->first, 81);
    std::vector<std::string> names;
    for (const auto& [test, name] : byTest) names.push_back(name);
    // adjacent_find() compares neighbours only, so equal names must first be sorted next to each
    // other.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";
}

// Presses in order, then what shows (FittingsRoom::snapshot).
struct Presses {
    // Becomes the test's name through label(), so within one suite two labels must still differ
    // once their punctuation is replaced.
    const char* label;
    std::vector<std::string> presses;
    // The whole snapshot, compared as text: a target that should be hidden is checked by its
    // absence, and the order of the words counts.
    const char* after;
    int count = 0;  // the editor value
    // GoogleTest finds this by argument-dependent lookup and prints the label for the parameter
    // instead of its raw bytes.
    friend void PrintTo(const Presses& p, std::ostream* out) { *out << p.label; }
};

// The same press n times, then the presses in `then`: times("Cone", 10, {kHush, "Cone"}) is ten
// presses, the hush and an eleventh press.
std::vector<std::string> times(const std::string& name, int n, std::vector<std::string> then = {}) {
    std::vector<std::string> out(static_cast<std::size_t>(n), name);
    out.insert(out.end(), then.begin(), then.end());
    return out;
}

// A case's test name from its label.
template <class Case>
std::string label(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.label;
    // GoogleTest takes only letters, digits and underscores in a parameter's name, so "lock 1"
    // becomes "lock_1". The cast is needed because isalnum() is undefined for negative char
    // values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class Rows : public FittingsRoom, public ::testing::WithParamInterface<Presses> {};

TEST_P(Rows, PressesShowWhatTheRowSays) {
    const Presses& p = GetParam();
    std::vector<std::string> buttons;
    // Each button is built once however often it is pressed, since buttons are found by path.
    // kHush is no button, and the first name kept is the button that carries the script.
    for (const std::string& name : p.presses)
        if (name != kHush && std::find(buttons.begin(), buttons.end(), name) == buttons.end())
            buttons.push_back(name);
    place({.buttons = buttons, .count = p.count});
    for (const std::string& name : p.presses) press(name);
    EXPECT_EQ(snapshot(), p.after);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(missingReferences().empty()) << missingReferences().front();
}

// Cases of two presses need the first to set up what the second changes: button3 leaves open, btn2
// and the sound on, and after button4 all three are gone. One-shots leave the count at 0.
INSTANTIATE_TEST_SUITE_P(
    OneShot, Rows,
    ::testing::Values(
        Presses{"button3", {"button3"}, "close open btn2 +sound #0"},
        Presses{"button4 undoes button3", {"button3", "button4"}, "close btn1 -animator #0"},
        Presses{"close then open", {"close", "open"}, "close +sound #0"},
        Presses{"tooth paste", {"tooth paste"}, "open +sound #0"},
        Presses{"madicine1", {"madicine", "madicine1"}, "open1 +sound #0"},
        Presses{"scene3", {"scene1", "scene3"}, "open1 +sound #0"},
        Presses{"night", {"night"}, "open btn1 btn2 #0"},
        Presses{"day after night", {"night", "day"}, "close #0"},
        Presses{"Image1", {"Image1"}, "open1 item0 item1 item2 item3 item4 item5 item6 item7 #0"},
        Presses{"Image3 hides the eight", {"Image2", "Image3"}, "close #0"},
        Presses{"st2", {"st2"}, "open open1 btn1 btn2 btn3 +sound #0"},
        Presses{"colour2", {"colour3", "colour2"}, "open +sound #0"},
        Presses{"plants", {"plants"}, "close +sound +music #0"},
        Presses{"guitar", {"guitar"}, "close +sound #0"}),
    label<Presses>);

// The word after @ is the state the animator is in, which need not be the button's name: body
// plays dino and lock (1) plays sword.
INSTANTIATE_TEST_SUITE_P(
    Animation, Rows,
    ::testing::Values(Presses{"clock", {"clock"}, "close +sound @clock #0"},
                      Presses{
                          "cemra starts the emitter", {"cemra"}, "close +sound +music @cemra #0"},
                      Presses{"body", {"body"}, "close +sound @dino #0"},
                      Presses{"lock 1", {"lock (1)"}, "close +sound @sword #0"}),
    label<Presses>);

// The count goes 0, 1, 0, so a third press equals the first. Where the sound outlasts the off
// step, as with fire stand, a second case hushes it in between to show that the off step doesn't
// start it again.
INSTANTIATE_TEST_SUITE_P(
    Toggle, Rows,
    ::testing::Values(
        Presses{"light on without sound", {"light"}, "close open open1 #1"},
        Presses{"light off", times("light", 2), "#0"},
        Presses{"light on again", times("light", 3), "close open open1 #1"},
        Presses{"projectr", {"projectr"}, "close +music #1"},
        Presses{"projectr off", times("projectr", 2), "close #0"},
        Presses{"door", {"door"}, "close +sound @door1 #1"},
        Presses{"door shut", times("door", 2), "close +sound @door2 #0"},
        Presses{"main off", times("main", 2), "close -animator #0"},
        Presses{"piano", {"piano"}, "close +sound +music #1"},
        Presses{"piano off", times("piano", 2), "close #0"},
        Presses{"open- curtain", {"open- curtain"}, "open open1 +sound #1"},
        Presses{"ac off stops the sound", times("ac", 2), "#0"},
        Presses{"fire stand off keeps the sound", times("fire stand", 2), "+sound #0"},
        Presses{"fire stand off is silent", {"fire stand", kHush, "fire stand"}, "#0"},
        Presses{"lock btn off is silent", {"lock btn", kHush, "lock btn"}, "close open #0"}),
    label<Presses>);

// The count wraps to 0 on the last step: board has five, so its fifth press ends at #0 and its
// sixth at #1, like the first. For stand2 the count after the press is also the element shown,
// which is why its fourth press shows item0.
INSTANTIATE_TEST_SUITE_P(
    Cycle, Rows,
    ::testing::Values(Presses{"board 1", times("board", 1), "close +sound #1"},
                      Presses{"board 2", times("board", 2), "open +sound #2"},
                      Presses{"board 3", times("board", 3), "open1 +sound #3"},
                      Presses{"board 4", times("board", 4), "btn1 +sound #4"},
                      Presses{"board 5", times("board", 5), "btn2 +sound #0"},
                      Presses{"board 6 starts over", times("board", 6), "close +sound #1"},
                      Presses{"Number Btns 3", times("Number Btns", 3), "open1 +sound #0"},
                      Presses{"Number Btns 4", times("Number Btns", 4), "close +sound #1"},
                      Presses{"stand2 1 plays", times("stand2", 1), "close item1 +sound #1"},
                      Presses{"stand2 2 stops", times("stand2", 2), "close item2 #2"},
                      Presses{"stand2 4 shows element 0", times("stand2", 4), "close item0 #0"},
                      Presses{"stand2 5 plays again", times("stand2", 5), "close item1 +sound #1"},
                      Presses{"cotton-machine 8", times("cotton-machine", 8),
                              "close item0 item1 item2 item3 item4 item5 item6 item7 +sound #0"},
                      Presses{"cotton-machine 9 keeps the goods",
                              times("cotton-machine", 8, {kHush, "cotton-machine"}),
                              "close item0 item1 item2 item3 item4 item5 item6 item7 +sound #1"}),
    label<Presses>);

// Each press shows one more item until all ten are out; the eleventh only raises the count. The
// hush before it matters: a sound left over from the tenth press would look like one the eleventh
// had started.
INSTANTIATE_TEST_SUITE_P(
    FillUp, Rows,
    ::testing::Values(
        Presses{"baloon 3", times("baloon", 3), "close item0 item1 item2 +sound @baloon #3"},
        Presses{"baloon 11 does nothing", times("baloon", 10, {kHush, "baloon"}),
                "close item0 item1 item2 item3 item4 item5 item6 item7 item8 item9 @baloon #11"},
        Presses{"baloon-ani 11 does nothing", times("baloon-ani", 10, {kHush, "baloon-ani"}),
                "close item0 item1 item2 item3 item4 item5 item6 item7 item8 item9 "
                "@baloon-ani #11"},
        Presses{"Cone 11 does nothing", times("Cone", 10, {kHush, "Cone"}),
                "close item0 item1 item2 item3 item4 item5 item6 item7 item8 item9 +music #11"},
        Presses{"T-Table 11 does nothing", times("T-Table", 10, {kHush, "T-Table"}),
                "close item0 item1 item2 item3 item4 item5 item6 item7 item8 item9 +music #11"}),
    label<Presses>);

// All rows step the same count. Three Cone presses make it 3, so light brings it to 4, past its
// two steps, and shows nothing. After light alone it is 1, so Cone takes its second step and shows
// item1 without item0. From an editor value of 5, light and board only raise it to 7.
INSTANTIATE_TEST_SUITE_P(
    SharedCount, Rows,
    ::testing::Values(
        Presses{"a toggle after a fill-up of three does nothing",
                {"Cone", "Cone", "Cone", "light"},
                "close item0 item1 item2 +sound +music #4"},
        Presses{"a fill-up after a toggle takes its next step",
                {"light", "Cone"},
                "close open open1 item1 +sound +music #2"},
        Presses{"an editor count past the steps only grows", {"light", "board"}, "close #7", 5},
        Presses{"a name of no row changes nothing", {"Balloon"}, "close #3", 3}),
    label<Presses>);

TEST_F(FittingsRoom, NothingSelectedDoesNothing) {
    place({.buttons = {"board"}});
    // Called directly, without a click to select a button. A real first press on board would have
    // given "close +sound #1".
    script().OnBtnClick();
    EXPECT_EQ(snapshot(), "close #0");
}

struct Failure {
    const char* label;
    // The Layout field left unbound. Its object is still built, only the script's reference is
    // missing, so snapshot() can look it up as usual.
    std::string unbound;
    std::vector<std::string> presses;
    const char* after;
    // Shortens only the script's list; all ten item objects exist in the scene.
    int items = kItems;
    friend void PrintTo(const Failure& f, std::ostream* out) { *out << f.label; }
};

class Failures : public FittingsRoom, public ::testing::WithParamInterface<Failure> {};

// The steps before the missing object keep their effect; the next press runs normally.
TEST_P(Failures, AMissingTargetEndsThePressAtThatStep) {
    const Failure& f = GetParam();
    // Only the first name gets a button, so a case must keep to one row and can't begin with
    // kHush.
    place({.buttons = {f.presses.front()}, .unbound = f.unbound, .items = f.items});
    for (const std::string& name : f.presses) press(name);
    EXPECT_EQ(snapshot(), f.after);
    EXPECT_FALSE(missingReferences().empty());
}

// What is absent shows where the press ended. Without its emitter cemra still reaches its state
// but not the sound, so the emitter comes before the sound. With a list of three, the fourth Cone
// press raises the count to 4 and ends before its sound starts.
INSTANTIATE_TEST_SUITE_P(
    Table, Failures,
    ::testing::Values(
        Failure{"one-shot", "btn1", {"button3"}, "close #0"},
        Failure{"a cycle keeps its count", "open", {"board", "board"}, "#2"},
        Failure{"a fill-up past a short list", "", times("Cone", 3, {kHush, "Cone"}),
                "close item0 item1 item2 +music #4", 3},
        Failure{"an animation without its emitter", "music", {"cemra"}, "close @cemra #0"},
        Failure{"a balloon without its emitter", "music", {"big-balon"}, "close #0"}),
    label<Failure>);

TEST_F(FittingsRoom, BalloonsAndTheBallLoseTheirPicture) {
    place({.buttons = {"big-balon", "side-balon", "ball"}});
    press("big-balon");
    EXPECT_FALSE(button("big-balon").getComponent<Image>().enabled());
    EXPECT_TRUE(button("side-balon").getComponent<Image>().enabled())
        << "the picture is the scripted button's own";
    EXPECT_EQ(snapshot(), "close +sound +music #0");
    press("ball");
    // Only the Image of close is switched off. The object stays active, so the snapshot below
    // still lists close.
    EXPECT_FALSE(target("close").getComponent<Image>().enabled());
    EXPECT_EQ(snapshot(), "close open +sound +music #0");
}

TEST_F(FittingsRoom, LayerStartsTheDancersThatAreShown) {
    place({.buttons = {"layer"}});
    press("layer");
    // Every dancer's animator is off when the place is built, so one that is on now was started by
    // this press.
    for (int i = 0; i < kDancers; ++i)
        EXPECT_EQ(dancer(i).getComponent<Animator>().enabled(), i != kHiddenDancer)
            << "dancer " << i;
}

TEST_F(FittingsRoom, TwoBallsWithinThreeSecondsBothShowTheSecond) {
    place({.buttons = {"Ball Machine"}});
    press("Ball Machine");
    press("Ball Machine");
    // No ball shows yet, but the count is already 2. Both delayed calls use the count as it stands
    // when they run, so each shows item1 and item0 is skipped.
    EXPECT_EQ(snapshot(), "close +sound @Ball Machine #2");
    seconds(3.1);
    EXPECT_EQ(snapshot(), "close item1 +sound @Ball Machine #2") << "element 0 stays hidden";
}

TEST_F(FittingsRoom, TheBallMachineRollsOnAfterTheTenthBall) {
    place({.buttons = {"Ball Machine"}});
    for (int ball = 1; ball <= 10; ++ball) {
        press("Ball Machine");
        // Waiting out the three seconds lets each ball show its own item before the next press
        // raises the count.
        seconds(3.1);
    }
    EXPECT_EQ(snapshot(),
              "close item0 item1 item2 item3 item4 item5 item6 item7 item8 item9 +sound "
              "@Ball Machine #10");
    // With all ten items shown, a late call that showed this one again would change nothing;
    // hidden, it would give itself away.
    item(4).setActive(false);
    press(kHush);
    press("Ball Machine");
    EXPECT_EQ(closeAnimator().currentState(), "Ball Machine");
    EXPECT_TRUE(sounding());
    seconds(3.1);
    EXPECT_FALSE(item(4).activeSelf()) << "no ball past the tenth";
    EXPECT_EQ(script().count, 11);
    EXPECT_TRUE(missingReferences().empty()) << missingReferences().front();
}

TEST_F(FittingsRoom, PopcornServesSevenPortionsThenTheMachineIdles) {
    place({.buttons = {"popcrnmachine"}});
    Button& machine = button("popcrnmachine").getComponent<Button>();
    for (int serving = 1; serving <= 7; ++serving) {
        press("popcrnmachine");
        EXPECT_TRUE(target("popcorn").activeSelf());
        EXPECT_FALSE(machine.enabled());
        // The disabled button swallows this click, so the 14 clicks of the loop count as 7
        // servings.
        press("popcrnmachine");  // ignored while it pops
        // The serving ends three seconds after the press: at 2.8 close must still show, and 0.3
        // later the change must be complete.
        seconds(2.8);
        EXPECT_TRUE(target("close").activeSelf()) << "serving " << serving;
        seconds(0.3);
        EXPECT_FALSE(target("popcorn").activeSelf());
        EXPECT_FALSE(target("close").activeSelf());
        EXPECT_TRUE(target("open").activeSelf());
        EXPECT_TRUE(machine.enabled());
        EXPECT_TRUE(item(serving - 1).activeSelf());
    }
    EXPECT_EQ(script().count, 7);
    press("popcrnmachine");
    EXPECT_EQ(snapshot(), "open item0 item1 item2 item3 item4 item5 item6 #8");
    EXPECT_TRUE(machine.enabled()) << "the eighth press leaves the button usable";
    // The eighth press counts but schedules no further serving.
    EXPECT_FALSE(script().isInvoking("Popcorn1true"));
}

struct Lock {
    const char* label;
    const char* button;
    // How long the Button on open stays off after a press, in seconds of game time.
    double seconds;
    // The animator states of close after the first and the second press.
    const char* first;
    const char* second;
};

class Locks : public FittingsRoom, public ::testing::WithParamInterface<Lock> {};

TEST_P(Locks, TheButtonOfOpenIsOffForAWhileAfterEachStep) {
    const Lock& l = GetParam();
    place({.buttons = {l.button}});
    Button& locked = target("open").getComponent<Button>();
    for (const char* state : {l.first, l.second}) {
        const double pressed = now();
        press(l.button);
        EXPECT_EQ(closeAnimator().currentState(), state);
        EXPECT_TRUE(sounding());
        EXPECT_FALSE(locked.enabled());
        // Waits until 0.1 seconds before the button is due back, measured from before the click so
        // that any time the click took is not added. For curtain that is 9.9 seconds after the
        // press, and the next wait ends at 10.1.
        seconds(pressed + l.seconds - 0.1 - now());
        EXPECT_FALSE(locked.enabled());
        seconds(0.2);
        EXPECT_TRUE(locked.enabled());
    }
    // After both steps the count is at its starting value again.
    EXPECT_EQ(script().count, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Locks,
                         ::testing::Values(Lock{"curtain", "curtain", 10, "curtain", "curtain1"},
                                           Lock{"car icon", "car icon", 5, "car", "car1"}),
                         label<Lock>);

}  // namespace
}  // namespace fittingstest
