/*
 * Counts heap allocations while three pointers are active at once, to show that handling input
 * needs none after a first warm-up step. The components here just count calls, so the test's own
 * handlers add no allocations.
 */
#include <gtest/gtest.h>

#include "engine/core/counting_new.h"
#include "ui_fixture.h"

namespace enginetest {
namespace {

struct QuietDrag : Dragged {
    int moves = 0;
    void beginDrag(const PointerEvent&) override {}
    void drag(const PointerEvent&) override { ++moves; }
    void endDrag(const PointerEvent&) override {}
};

struct QuietPress : Pressed {
    int holds = 0;
    void pointerDown(const PointerEvent&) override {}
    void pointerHold(const PointerEvent&) override { ++holds; }
    void pointerUp(const PointerEvent&) override {}
};

// Input in play: one finger drags, one holds a collider, the mouse taps a button.
TEST_F(UiTest, HandlingInputAllocatesNothingOnceWarm) {
    GameObject& girl = object("girl", {-3, 0, 0});
    image(girl);
    QuietDrag& drag = girl.addComponent<QuietDrag>();
    GameObject& tap = object("tap", {3, 0, 0});
    tap.addComponent<BoxCollider2D>();
    QuietPress& hold = tap.addComponent<QuietPress>();
    GameObject& go = object("go", {0, -3, 0});
    Clicked& clicks = clicked(go, "go");
    button(go, {call(go, "Count")});

    auto step = [&](int i) {
        // The 20-pixel offset carries the pointer far enough to drag, and the changing height
        // makes every step a real move.
        events.move(1, screenOf({-3, 0.01f * static_cast<float>(i), 0}) + Vec2{20, 0});
        events.down(0, screenOf({0, -3, 0}));
        events.up(0);
        events.input();
    };
    events.down(1, screenOf({-3, 0, 0}));
    events.down(2, screenOf({3, 0, 0}));
    // This first step may allocate; it runs before counting starts.
    step(0);

    counting = true;
    for (int i = 1; i <= 50; ++i) step(i);
    counting = false;

    EXPECT_EQ(allocations, 0);
    // 51 is the warm-up step plus the 50 counted ones, which proves that the input was really
    // handled.
    EXPECT_EQ(drag.moves, 51);
    EXPECT_EQ(hold.holds, 51);
    EXPECT_EQ(clicks.count, 51);
}

}  // namespace
}  // namespace enginetest
