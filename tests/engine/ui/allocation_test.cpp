#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ui_fixture.h"

// Counts the allocations of this test program while a test asks it to.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// GCC pairs the free() below with the new expressions it inlines it into and warns; the
// pair is this file's own malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
        events.move(1, screenOf({-3, 0.01f * static_cast<float>(i), 0}) + Vec2{20, 0});
        events.down(0, screenOf({0, -3, 0}));
        events.up(0);
        events.input();
    };
    events.down(1, screenOf({-3, 0, 0}));
    events.down(2, screenOf({3, 0, 0}));
    step(0);

    counting = true;
    for (int i = 1; i <= 50; ++i) step(i);
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(drag.moves, 51);
    EXPECT_EQ(hold.holds, 51);
    EXPECT_EQ(clicks.count, 51);
}

}  // namespace
}  // namespace enginetest
