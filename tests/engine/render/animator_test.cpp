// Animators playing real controller files: states, timed events, flags and transitions,
// poses held while disabled, and the order they advance in.

#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/drawable.h"
#include "tests/engine/render/animation_test_support.h"

namespace enginetest {
namespace {

// "open" moves, turns and tints the door over a second, grows its leaf and hides it at
// 0.75 s; "spin" loops every half second.
constexpr const char* kDoor = R"({
  "default": "idle",
  "states": {
    "idle": { "tracks": { "position": [[0, [0, 0, 0]]] } },
    "open": {
      "length": 1,
      "tracks": {
        "position": [[0, [0, 0, 0]], [1, [2, 4, 0]]],
        "rotation": [[0, 0], [0.5, 90]],
        "color": [[0, "#ffffffff"], [1, "#ff000000"]]
      },
      "targets": { "Leaf": { "scale": [[0, 1], [1, 3]], "active": [[0, true], [0.75, false]] } },
      "events": [ { "time": 0.25, "call": "Tick" }, { "time": 1, "call": "Tick" } ]
    },
    "spin": { "loop": true, "length": 0.5, "tracks": { "rotation": [[0, 0], [0.5, 360]] },
              "events": [ { "time": 0.25, "call": "Tick" } ] }
  }
})";

// The axes are compared separately, so a failure names the component that is off. EXPECT_FLOAT_EQ
// allows a few units in the last place, which leaves room for interpolated values.
void expectAt(Vec3 seen, Vec3 expected) {
    EXPECT_FLOAT_EQ(seen.x, expected.x);
    EXPECT_FLOAT_EQ(seen.y, expected.y);
    EXPECT_FLOAT_EQ(seen.z, expected.z);
}

// The base constructor has already made the animations folder when this one writes the door
// controller, so the file is there before a test loads a scene. Tests then call loadDoor, drive
// time with step, and read results from the transforms, the journal and the debug log.
class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() { writeController("door", kDoor); }

    // Room / Door (recorder, sprite, animator) / Leaf (recorder).
    void loadDoor(const std::string& controllerName = "door") {
        // The name is captured by value because load stores this builder in the scene table, where
        // it stays after loadDoor has returned.
        load([controllerName](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
            GameObject& room = r.newObject("Room", s, nullptr);
            made.push_back(&room);
            GameObject& door = make(r, s, made, "Door", &room.transform());
            door.addComponent<SpriteRenderer>();
            // The controller name is set while the scene is still being built, before the objects
            // wake.
            door.addComponent<Animator>().controller = controllerName;
            make(r, s, made, "Leaf", &door.transform());
        });
    }
    // The object must exist, since the pointer is dereferenced unchecked. The lookup also has to
    // find inactive objects: tests ask for the leaf after its track hides it, and for the door
    // while its parent is off.
    GameObject& object(std::string_view name) { return *rt.findObject(name, true); }
    Animator& animator() { return object("Door").getComponent<Animator>(); }
    // Matches any part of a debug line, so tests needn't spell out the whole message. The lines
    // are held in one local so that begin and end belong to the same container.
    bool logged(std::string_view part) const {
        const auto lines = debugLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
    // Keeps journal order and the frame number after the "@", so comparing the result checks which
    // object ticked, when, how often and in what sequence.
    std::vector<std::string> ticks() const {
        std::vector<std::string> out;
        for (const auto& line : journal())
            if (line.find("tick") != std::string::npos) out.push_back(line);
        return out;
    }
};

// play takes effect at once, without waiting for a frame: the state name changes and the time is
// exactly 0. Two frames of 0.25 s then put every track halfway through the one second state.
TEST_F(AnimatorTest, PlaysTheDefaultStateThenANamedStateFromItsBeginning) {
    loadDoor();
    EXPECT_EQ(animator().currentState(), "idle");
    step(0.25);
    animator().play("open");
    EXPECT_EQ(animator().currentState(), "open");
    EXPECT_EQ(animator().stateTime(), 0);
    expectAt(object("Door").transform().localPosition(), {0, 0, 0});

    step(0.25, 2);
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.5f);
    expectAt(object("Door").transform().localPosition(), {1, 2, 0});
    EXPECT_FLOAT_EQ(object("Door").transform().localRotation(), 90);
    // A single number in a scale key sets x and y and leaves z at 1. Halfway from 1 to 3 gives 2.
    expectAt(object("Leaf").transform().localScale(), {2, 2, 1});
    // The keys read as red, green, blue, alpha: "#ffffffff" to "#ff000000" keeps red at 1 and
    // brings the other three, alpha included, to a half.
    EXPECT_TRUE(near(object("Door").getComponent<SpriteRenderer>().color, {1, 0.5f, 0.5f, 0.5f}));
    // The active track switches at 0.75 s, so at 0.5 s its first key still holds.
    EXPECT_TRUE(object("Leaf").activeSelf());
}

// A call to play for the running state leaves its time alone, so a script may repeat it each
// frame. Once the state has run out, the same call rewinds it to 0.
TEST_F(AnimatorTest, PlayingTheStateAlreadyPlayingGoesOnAndAFinishedOneStartsAgain) {
    loadDoor();
    animator().play("open");
    step(0.25, 2);
    animator().play("open");
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.5f);
    step(0.25);
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.75f);

    // From 0.75 s two more frames pass the length of 1 s, which ends the state.
    step(0.25, 2);
    EXPECT_FALSE(animator().isPlaying());
    animator().play("open");
    EXPECT_TRUE(animator().isPlaying());
    EXPECT_EQ(animator().stateTime(), 0);
}

TEST_F(AnimatorTest, AnUnknownStateLogsOneDebugLineAndChangesNothing) {
    loadDoor();
    animator().play("open");
    step(0.25);
    // Lines logged while loading and playing are dropped, so the count below covers just the
    // failed play call.
    log->clear();
    animator().play("ajar");
    EXPECT_EQ(animator().currentState(), "open");
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.25f);
    ASSERT_EQ(debugLines().size(), 1u);
    // The message has to name both the requested state and the object's path in the hierarchy, so
    // the faulty caller can be found.
    EXPECT_NE(debugLines()[0].find("no state 'ajar'"), std::string::npos) << debugLines()[0];
    EXPECT_NE(debugLines()[0].find("Room/Door"), std::string::npos) << debugLines()[0];
}

TEST_F(AnimatorTest, ANonLoopingStateHoldsItsLastKey) {
    loadDoor();
    animator().play("open");
    // Eight frames make 2 s, twice the length. The time stops at 1 rather than running on, and the
    // state stays current although it no longer plays.
    step(0.25, 8);
    EXPECT_FALSE(animator().isPlaying());
    EXPECT_EQ(animator().currentState(), "open");
    EXPECT_FLOAT_EQ(animator().stateTime(), 1);
    expectAt(object("Door").transform().localPosition(), {2, 4, 0});
    // The last rotation key is at 0.5 s, before the state ends, and its value holds for the
    // remaining half second.
    EXPECT_FLOAT_EQ(object("Door").transform().localRotation(), 90);
    expectAt(object("Leaf").transform().localScale(), {3, 3, 1});
    EXPECT_FALSE(object("Leaf").activeSelf());
    EXPECT_TRUE(near(object("Door").getComponent<SpriteRenderer>().color, {1, 0, 0, 0}));
}

// One way of switching an animator off and on. The setter gets both the room and the animator
// because the cases act at different levels: the component, its object or the parent. PrintTo
// makes a failure show the case name.
struct SwitchOff {
    const char* name;
    std::function<void(GameObject& room, Animator&, bool on)> set;
    friend void PrintTo(const SwitchOff& c, std::ostream* os) { *os << c.name; }
};

class AnimatorOff : public AnimatorTest, public ::testing::WithParamInterface<SwitchOff> {};

// Time spent switched off must not count, whichever level was switched. The pose stays at a
// quarter of the way, and the next frame after switching on continues from 0.25 s to 0.5 s.
TEST_P(AnimatorOff, HoldsItsPoseAndGoesOnFromThereWhenOnAgain) {
    loadDoor();
    animator().play("open");
    step(0.25);
    GetParam().set(object("Room"), animator(), false);
    // These 0.75 s would bring the state exactly to its end if they were counted.
    step(0.25, 3);
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.25f);
    expectAt(object("Door").transform().localPosition(), {0.5f, 1, 0});
    // An animator that is held still must not keep the system busy, even in the middle of a state.
    EXPECT_FALSE(system.busy());
    EXPECT_EQ(ticks().size(), 1u);  // the one at 0.25, before switching off

    GetParam().set(object("Room"), animator(), true);
    step(0.25);
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.5f);
    expectAt(object("Door").transform().localPosition(), {1, 2, 0});
    EXPECT_EQ(animator().currentState(), "open");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AnimatorOff,
    ::testing::Values(SwitchOff{"ComponentDisabled",
                                [](GameObject&, Animator& a, bool on) { a.setEnabled(on); }},
                      SwitchOff{"ObjectInactive",
                                [](GameObject& room, Animator&, bool on) {
                                    // The door is the room's one child, so index 0 reaches it.
                                    room.transform().child(0).gameObject().setActive(on);
                                }},
                      SwitchOff{"ParentInactive",
                                [](GameObject& room, Animator&, bool on) { room.setActive(on); }}),
    [](const auto& param) { return std::string(param.param.name); });

// Each event fires once, including the one placed exactly at the end of the state. The four frames
// played after the end add no further ticks.
TEST_F(AnimatorTest, EventsCallTheirOperationsOnTheObjectsScriptsAtTheirTimes) {
    loadDoor();
    animator().play("open");
    // A step of 0.125 s is exact in binary, so the summed time lands on 0.25 and 1 without
    // rounding and the frame numbers are certain.
    step(0.125, 12);
    // 0.25 s is reached at frame 2 and the end at frame 8; the leaf's recorder hears nothing.
    EXPECT_EQ(ticks(), (std::vector<std::string>{"Door:tick@2", "Door:tick@8"}));
}

// A loop of 0.5 s takes four frames of 0.125 s, so the event at 0.25 s comes at frame 2 and every
// fourth frame after it.
TEST_F(AnimatorTest, ALoopingStateFiresItsEventsOnEveryLoop) {
    loadDoor();
    animator().play("spin");
    step(0.125, 12);
    EXPECT_EQ(ticks(), (std::vector<std::string>{"Door:tick@2", "Door:tick@6", "Door:tick@10"}));
    // The time wraps at the length instead of growing, and a looping state doesn't finish.
    EXPECT_LT(animator().stateTime(), 0.5f);
    EXPECT_TRUE(animator().isPlaying());

    journal().clear();
    // This is frame 13. It crosses 0.25 s twice, so the event must fire twice in the same frame
    // instead of once per frame.
    step(1.0);  // two whole loops in one long frame
    EXPECT_EQ(ticks(), (std::vector<std::string>{"Door:tick@13", "Door:tick@13"}));
}

// Both events share the time 0.25 s. The first handler writes "before" and stops at the missing
// reference, so "after" is absent, yet the second event still runs in the same frame and the
// failure is logged with the handler's name.
TEST_F(AnimatorTest, AnEventThatMissesAReferenceEndsOnlyItself) {
    writeController("guarded", R"({ "default": "go", "states": { "go": { "length": 0.5,
        "events": [ { "time": 0.25, "call": "UseTarget" }, { "time": 0.25, "call": "Tick" } ] } } })");
    // "go" is the default state, so it starts without a call to play.
    loadDoor("guarded");
    step(0.25);
    const auto& lines = journal();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Door:before"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Door:after"), lines.end());
    EXPECT_EQ(ticks(), (std::vector<std::string>{"Door:tick@1"}));
    EXPECT_TRUE(logged("handler 'UseTarget'"));
}

// A target without a matching child is logged and skipped, and the other targets of the state
// still play. At 0.5 s the leaf is halfway from 1 to 5, which is 3.
TEST_F(AnimatorTest, AStateAnimatesTheChildrenOfItsOwnObjectAndSkipsMissingOnes) {
    writeController("parts", R"({ "default": "grow", "states": { "grow": { "length": 1,
        "targets": { "Hinge": { "rotation": [[0, 0], [1, 10]] },
                     "Leaf": { "scale": [[0, 1], [1, 5]] } } } } })");
    loadDoor("parts");
    EXPECT_TRUE(logged("'Hinge', which is not a child"));
    step(0.5);
    expectAt(object("Leaf").transform().localScale(), {3, 3, 1});

    // A copy binds its own leaf and starts from the default.
    GameObject& copy = rt.instantiate(object("Door"), &object("Room").transform());
    // The original is at 0.5 s by now, so a time of 0 shows that the copy didn't take over its
    // progress.
    Animator& copied = copy.getComponent<Animator>();
    EXPECT_EQ(copied.stateTime(), 0);
    step(0.25);
    // Two objects are now called "Leaf", so the copy's is reached through its parent. At 0.25 s it
    // has scale 2, while the original's at 0.75 s has scale 4. A shared binding would make one of
    // these wrong.
    expectAt(copy.transform().child(0).localScale(), {2, 2, 1});
    expectAt(object("Leaf").transform().localScale(), {4, 4, 1});
}

// The event at time 0 fires in the first frame, so the journal shows the order in which the
// animators advance. A parent comes before its child, and the child before the parent's next
// sibling.
TEST_F(AnimatorTest, AnimatorsAdvanceInHierarchyOrderWhateverOrderTheyWokeIn) {
    writeController("beat", R"({ "default": "beat",
        "states": { "beat": { "length": 0.5, "events": [ { "time": 0, "call": "Tick" } ] } } })");
    load([](Runtime& r, Scene& s, std::vector<GameObject*>& made) {
        GameObject& a = make(r, s, made, "A");
        GameObject& kid = make(r, s, made, "Kid", &a.transform());
        GameObject& b = make(r, s, made, "B");
        for (GameObject* o : {&a, &kid, &b}) o->addComponent<Animator>().controller = "beat";
        // Replaces the wake list with the reverse of the hierarchy order, so the two orders can't
        // be confused.
        made = {&b, &kid, &a};
    });
    step(0.125);
    EXPECT_EQ(ticks(), (std::vector<std::string>{"A:tick@1", "Kid:tick@1", "B:tick@1"}));
}

// A state with a single key counts as still. "open" is busy at 0.75 s and no longer at 1 s, while
// a loop remains busy after 5 s. Disabling takes effect at once, without another frame.
TEST_F(AnimatorTest, BusyOnlyWhileAStateIsStillChanging) {
    loadDoor();
    step(0.25);
    EXPECT_FALSE(system.busy());  // idle is a still pose

    animator().play("open");
    step(0.25, 3);
    EXPECT_TRUE(system.busy());
    step(0.25);
    EXPECT_FALSE(system.busy());

    animator().play("spin");
    step(0.25, 20);
    EXPECT_TRUE(system.busy());
    animator().setEnabled(false);
    EXPECT_FALSE(system.busy());
}

// "clean" wins from any state; "dirty" needs both flags and idle; "sleep" needs dirty.
constexpr const char* kMoods = R"({
  "default": "idle",
  "states": {
    "idle": { "length": 1, "loop": true },
    "clean": { "length": 1, "loop": true },
    "dirty": { "length": 1, "loop": true },
    "sleep": { "length": 1, "loop": true }
  },
  "transitions": [
    { "to": "clean", "when": { "clean": true } },
    { "from": "clean", "to": "idle", "when": { "clean": false } },
    { "from": "idle", "to": "dirty", "when": { "mud": true, "rain": true } },
    { "from": "dirty", "to": "sleep", "when": { "night": true } }
  ]
})";

// The flags are set one after another in list order, which matters because each change may already
// move the state. afterFlags is the state right after the last one, before a frame runs, and
// afterFrame is the state one frame later.
struct FlagCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> flags;
    const char* afterFlags;
    const char* afterFrame;
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorTransitions : public AnimatorTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(AnimatorTransitions, FlagsChooseTheStateAsTheyChangeAndEachFrame) {
    writeController("moods", kMoods);
    loadDoor("moods");
    step(0.25);
    // Setting a flag checks the transitions straight away, so a state entered by one flag is the
    // starting point for the next.
    for (const auto& [flag, value] : GetParam().flags) animator().setBool(flag, value);
    EXPECT_EQ(animator().currentState(), GetParam().afterFlags);
    // One change takes one transition. With "night", "mud" and "rain" set in that order, "rain"
    // leads to "dirty", and "sleep", whose condition already holds, follows in this frame.
    step(0.25);
    EXPECT_EQ(animator().currentState(), GetParam().afterFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorTransitions,
    ::testing::Values(
        FlagCase{"FromAnyState", {{"clean", true}}, "clean", "clean"},
        FlagCase{"BackWhenTheFlagClears", {{"clean", true}, {"clean", false}}, "idle", "idle"},
        FlagCase{"EveryConditionMustHold", {{"mud", true}}, "idle", "idle"},
        FlagCase{"BothConditionsHold", {{"mud", true}, {"rain", true}}, "dirty", "dirty"},
        FlagCase{
            "FromAnyStateToo", {{"mud", true}, {"rain", true}, {"clean", true}}, "clean", "clean"},
        FlagCase{"FromMustMatch", {{"night", true}}, "idle", "idle"},
        FlagCase{"AFlagSetEarlierCountsAtTheNextFrame",
                 {{"night", true}, {"mud", true}, {"rain", true}},
                 "dirty",
                 "sleep"}),
    [](const auto& param) { return std::string(param.param.name); });

// The transition to "clean" has no "from", so it still holds while "clean" plays. It must not fire
// again, either in the frames between or when the flag is set a second time, or the time would
// fall back to 0.
TEST_F(AnimatorTest, ATransitionStartsItsStateFromTheBeginningButNeverRestartsIt) {
    writeController("moods", kMoods);
    loadDoor("moods");
    step(0.25);
    animator().setBool("clean", true);
    EXPECT_EQ(animator().stateTime(), 0);
    step(0.25, 2);
    animator().setBool("clean", true);
    EXPECT_FLOAT_EQ(animator().stateTime(), 0.5f);
    EXPECT_TRUE(animator().getBool("clean"));
    EXPECT_FALSE(animator().getBool("mud"));
    // A flag that neither the controller nor a script has mentioned reads as false.
    EXPECT_FALSE(animator().getBool("never mentioned"));
}

// A disabled animator stores its flags but takes no transition, even when a frame passes. After it
// is enabled, the next frame tests the transitions in file order with the flags as they stand.
TEST_F(AnimatorTest, FlagsSetWhileDisabledChooseTheStateOnceEnabledAndTheFirstThatHoldsWins) {
    writeController("moods", kMoods);
    loadDoor("moods");
    animator().setEnabled(false);
    // "clean" is set last, so the result can't come from the order in which the flags were set.
    for (const char* flag : {"mud", "rain", "clean"}) animator().setBool(flag, true);
    step(0.25);
    EXPECT_EQ(animator().currentState(), "idle");
    animator().setEnabled(true);
    step(0.25);
    EXPECT_EQ(animator().currentState(), "clean");  // listed before "dirty", which holds too
}

}  // namespace
}  // namespace enginetest
