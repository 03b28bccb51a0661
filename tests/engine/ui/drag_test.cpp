/*
 * Drives the event system with simulated pointers and checks which drag events reach which
 * scripts, and in what order. A test builds objects with an image for the pointer to hit and adds
 * scripts that write what they hear into the shared journal. It then presses, moves and releases,
 * letting frames run so that the input is handled. Expected lines are in screen pixels: a world
 * unit is 72 of them and y grows downward.
 */
#include <gtest/gtest.h>

#include "engine/ui/drag_trigger.h"
#include "ui_fixture.h"

namespace enginetest {
namespace {

using Lines = std::vector<std::string>;

// Moves are offsets from the press point, at 640,360.
struct DragCase {
    const char* name;
    std::vector<Vec2> moves;
    Lines expected;
};

class DragThreshold : public UiTest, public ::testing::WithParamInterface<DragCase> {};

// The move that crosses the distance gives two events at the same point, begin and then drag.
// Without a begin the release writes nothing either, so the first two cases expect an empty
// journal.
TEST_P(DragThreshold, BeginsOnceThePointerIsTenPixelsAwayThenFollowsEveryMove) {
    GameObject& girl = object("girl");
    image(girl);
    dragged(girl, "girl");
    const Vec2 start = screenOf({});
    press(start);
    // The offsets add to the press point, not to the previous move: {4, 0}, {9, 0}, {12, 0} are 4,
    // 9 and 12 pixels from the start.
    for (Vec2 m : GetParam().moves) moveTo(start + m);
    release();
    EXPECT_EQ(journal(), GetParam().expected);
}

// The distance is a straight line and ten itself counts: {6, 8} is sqrt(36 + 64) = 10 and begins,
// while 9.9 along one axis does not. Once begun, a drag goes on even back at offset {0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Moves, DragThreshold,
    ::testing::Values(DragCase{"NoMoves", {}, {}},
                      DragCase{"StaysUnderTenPixels", {{5, 0}, {9.9f, 0}, {0, -9.9f}}, {}},
                      DragCase{"CrossesOnTheThirdMove",
                               {{4, 0}, {9, 0}, {12, 0}, {30, 5}},
                               {"girl:begin 652,360", "girl:drag 652,360", "girl:drag 670,365",
                                "girl:end 670,365"}},
                      DragCase{"TenPixelsDiagonally",
                               {{6, 8}},
                               {"girl:begin 646,368", "girl:drag 646,368", "girl:end 646,368"}},
                      DragCase{"ComingBackStillDrags",
                               {{0, 20}, {0, 0}},
                               {"girl:begin 640,380", "girl:drag 640,380", "girl:drag 640,360",
                                "girl:end 640,360"}}),
    [](const ::testing::TestParamInfo<DragCase>& param) { return std::string(param.param.name); });

class DragTest : public UiTest {};

TEST_F(DragTest, EventsCarryTheirPointerAndPressPoint) {
    // Overrides drag alone, to keep whole events instead of text; begin and end still go to the
    // journal.
    struct Seen : Dragged {
        std::vector<PointerEvent> events;
        void drag(const PointerEvent& e) override { events.push_back(e); }
    };
    GameObject& ball = object("ball", {1, 0, 0});
    image(ball);
    Seen& seen = ball.addComponent<Seen>();
    const Vec2 at = screenOf({1, 0, 0});
    press(at, 3);
    moveTo(at + Vec2{0, 40}, 3);
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].pointer, 3);
    EXPECT_EQ(seen.events[0].pressScreen, at);
    EXPECT_EQ(seen.events[0].screen, (at + Vec2{0, 40}));
}

TEST_F(DragTest, ADraggedCharacterFollowsThePointer) {
    GameObject& girl = object("girl");
    image(girl);
    dragged(girl, "girl").follow = true;
    press(screenOf({}));
    // The first step is already 14.4 pixels across and 7.2 down, enough to begin; the tenth ends
    // at (2, -1).
    for (int i = 1; i <= 10; ++i) moveTo(screenOf({0.2f * i, -0.1f * i, 0}));
    release();
    EXPECT_NEAR(girl.transform().position().x, 2, 1e-4);
    EXPECT_NEAR(girl.transform().position().y, -1, 1e-4);
}

// A disabled script hears nothing; the search goes on to the parents past it.
TEST_F(DragTest, DisabledDragScriptsGetNoEvents) {
    GameObject& car = object("car");
    GameObject& door = object("door", {}, &car);
    image(door);
    dragged(door, "door").setEnabled(false);
    press(screenOf({}));
    moveTo(screenOf({1, 0, 0}));
    release();
    EXPECT_EQ(journal(), Lines{});

    // The door's image is still what gets hit, but the press climbs to the car, which has no image
    // of its own.
    dragged(car, "car");
    press(screenOf({}));
    moveTo(screenOf({1, 0, 0}));
    release();
    EXPECT_EQ(journal(), (Lines{"car:begin 712,360", "car:drag 712,360", "car:end 712,360"}));
}

TEST_F(DragTest, AScriptDisabledMidDragHearsNoMore) {
    GameObject& girl = object("girl");
    image(girl);
    Dragged& d = dragged(girl, "girl");
    press(screenOf({}));
    moveTo(screenOf({1, 0, 0}));
    // From here neither the second move nor the release is heard, so the journal has no end line.
    d.setEnabled(false);
    moveTo(screenOf({2, 0, 0}));
    release();
    EXPECT_EQ(journal(), (Lines{"girl:begin 712,360", "girl:drag 712,360"}));
}

TEST_F(DragTest, AMissingReferenceEndsOnlyThatDragEvent) {
    GameObject& girl = object("girl");
    image(girl);
    // The script notes the drag before it throws, so both drags are in the journal, and each
    // leaves its own report.
    dragged(girl, "girl").failOnDrag = true;
    press(screenOf({}));
    moveTo(screenOf({1, 0, 0}));
    moveTo(screenOf({2, 0, 0}));
    release();
    EXPECT_EQ(journal(), (Lines{"girl:begin 712,360", "girl:drag 712,360", "girl:drag 784,360",
                                "girl:end 784,360"}));
    const Lines lines = missingReferences();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "missing reference: scene 'Room', object 'girl', script 'Dragged', handler 'drag': "
              "the seat is gone");
}

TEST_F(DragTest, TwoFingersDragTwoCharactersAtOnce) {
    GameObject& boy = object("boy", {-3, 0, 0});
    GameObject& girl = object("girl", {3, 0, 0});
    for (GameObject* o : {&boy, &girl}) image(*o);
    dragged(boy, "boy").follow = true;
    dragged(girl, "girl").follow = true;
    press(screenOf({-3, 0, 0}), 1);
    press(screenOf({3, 0, 0}), 2);
    // Calls the event system directly so that both fingers move within one frame; moveTo would run
    // a frame for each. The first step is 36 pixels, enough to begin.
    for (int i = 1; i <= 4; ++i) {
        events.move(1, screenOf({-3, 0.5f * i, 0}));
        events.move(2, screenOf({3, -0.5f * i, 0}));
        frames(1);
    }
    release(1);
    moveTo(screenOf({1, -2, 0}), 2);
    release(2);

    EXPECT_NEAR(boy.transform().position().y, 2, 1e-4);
    EXPECT_NEAR(boy.transform().position().x, -3, 1e-4);
    EXPECT_NEAR(girl.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(girl.transform().position().y, -2, 1e-4);
    const Lines& j = journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "boy:end 424,216 #1"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "girl:end 712,504 #2"), 1);
    // The equality checks both ways: boy lines end in #1 and girl lines do not.
    for (const std::string& line : j) {
        const bool boyLine = line.starts_with("boy:");
        EXPECT_EQ(boyLine, line.ends_with("#1")) << line;
    }
}

// Content binds operations to a pick-up and a let-go beside the object's own drag script;
// a press and release without a drag runs neither.
TEST_F(DragTest, ADragTriggerRunsItsCallsWhenTheDragBeginsAndEnds) {
    GameObject& girl = object("girl");
    image(girl);
    dragged(girl, "girl");
    Clicked& sounds = clicked(girl, "sounds");
    DragTrigger& trigger = girl.addComponent<DragTrigger>();
    // Fail throws between the other two. Count adds to a counter and not to the journal, so the
    // counter shows that the list ran on past the failure.
    trigger.onBeginDrag = {call(girl, "A"), call(girl, "Fail"), call(girl, "Count")};
    trigger.onEndDrag = {call(girl, "B")};
    tap(screenOf({}));
    EXPECT_EQ(journal(), Lines{});

    press(screenOf({}));
    moveTo(screenOf({1, 0, 0}));
    moveTo(screenOf({2, 0, 0}));
    release();
    EXPECT_EQ(journal(), (Lines{"girl:begin 712,360", "sounds:A", "girl:drag 712,360",
                                "girl:drag 784,360", "girl:end 784,360", "sounds:B"}));
    EXPECT_EQ(sounds.count, 1) << "a failing call ends only itself";
}

// A second finger on a held object does nothing to it: one drag, one drag end.
TEST_F(DragTest, ASecondFingerOnAHeldObjectLeavesItToTheFirst) {
    GameObject& girl = object("girl");
    image(girl);
    dragged(girl, "girl").follow = true;
    press(screenOf({}), 1);
    moveTo(screenOf({1, 0, 0}), 1);
    press(screenOf({1, 0, 0}), 2);
    moveTo(screenOf({1, -2, 0}), 2);
    release(2);
    moveTo(screenOf({2, 0, 0}), 1);
    release(1);

    // The last move of finger 1 sets the position anew, so it is the absence of #2 lines that
    // shows finger 2 dragged nothing.
    EXPECT_EQ(journal(), (Lines{"girl:begin 712,360 #1", "girl:drag 712,360 #1",
                                "girl:drag 784,360 #1", "girl:end 784,360 #1"}));
    EXPECT_NEAR(girl.transform().position().x, 2, 1e-4);
    EXPECT_NEAR(girl.transform().position().y, 0, 1e-4);

    // Once the first finger has let go, the next finger takes it.
    press(screenOf({2, 0, 0}), 2);
    moveTo(screenOf({2, 1, 0}), 2);
    release(2);
    EXPECT_NEAR(girl.transform().position().y, 1, 1e-4);
}

}  // namespace
}  // namespace enginetest
