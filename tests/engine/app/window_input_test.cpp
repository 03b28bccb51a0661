// SDL's mouse and touch events as the window front passes them on, per pointer id.

#include "engine/app/window_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/pointer_driver.h"

namespace engine {
namespace {

// Writes down what reaches it: "press 0 100,200", "move 1 640,360", "release 2".
class Recorder : public PointerDriver {
public:
    // The three calls share one list, so a test checks their order across pointers as well as
    // their values.
    void press(int pointer, Vec2 at) override { note("press", pointer, at); }
    void move(int pointer, Vec2 at) override { note("move", pointer, at); }
    void release(int pointer) override { seen.push_back("release " + std::to_string(pointer)); }
    // Part of the interface that has to be overridden; these tests look at input alone and give no
    // object a place on screen.
    std::optional<Vec2> screenPoint(const GameObject&) const override { return std::nullopt; }
    std::vector<std::string> seen;

private:
    void note(const char* what, int pointer, Vec2 at) {
        char text[64];
        // %g leaves out a needless fraction, so 640.0 is noted as "640" and the expected lines
        // stay short.
        std::snprintf(text, sizeof text, "%s %d %g,%g", what, pointer, at.x, at.y);
        seen.emplace_back(text);
    }
};

// Two different things are called which in SDL: here the parameter is the button, and mouse is the
// device id that goes into the event's own which.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.which = mouse;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Positions from 0 to 1 across the logical screen, as SDL gives them.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class PointerInputTest : public ::testing::Test {
protected:
    void feed(std::initializer_list<SDL_Event> events) {
        // handle() must claim these events even when nothing reaches the driver, as with the right
        // button or a surplus finger.
        for (const SDL_Event& e : events) EXPECT_TRUE(input.handle(e));
    }
    // Declared before input, which is constructed with it; members are built in this order.
    Recorder pointers;
    PointerInput input{pointers};
};

TEST_F(PointerInputTest, TheLeftMouseButtonIsPointerZero) {
    feed({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 100, 200), motion(110, 205),
          button(SDL_MOUSEBUTTONUP, 110, 205), motion(120, 210)});
    EXPECT_THAT(pointers.seen,
                ::testing::ElementsAre("press 0 100,200", "move 0 110,205", "release 0"))
        << "moves count only while the button is down";
    EXPECT_FALSE(input.anyDown());
}

// The final left button up has no accepted press before it, so it must not produce a release.
TEST_F(PointerInputTest, OtherButtonsAndMouseEventsMadeFromTouchesAreLeftOut) {
    feed({button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
          button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          motion(20, 20, SDL_TOUCH_MOUSEID), button(SDL_MOUSEBUTTONUP, 10, 10)});
    EXPECT_THAT(pointers.seen, ::testing::IsEmpty());
}

// Fingers get pointers from 1 up, since 0 is the mouse. Finger 77 takes 1 and finger 12 takes 2;
// once 77 lifts, finger 5 gets the free 1 while 12 keeps its 2. Positions are scaled to 1280 by
// 720: 0.75 across is 960.
TEST_F(PointerInputTest, EachFingerHasItsOwnPointerWhileItIsDown) {
    feed({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 12, 0.25f, 1),
          finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f)});
    EXPECT_TRUE(input.anyDown());
    feed({finger(SDL_FINGERUP, 77, 0.75f, 0.5f), finger(SDL_FINGERDOWN, 5, 0, 0),
          finger(SDL_FINGERUP, 12, 0.25f, 1), finger(SDL_FINGERUP, 5, 0, 0)});
    EXPECT_THAT(pointers.seen,
                ::testing::ElementsAre("press 1 640,360", "press 2 320,720", "move 1 960,360",
                                       "release 1", "press 1 0,0", "release 2", "release 1"))
        << "a lifted finger's id goes to the next one down";
    EXPECT_FALSE(input.anyDown());
}

TEST_F(PointerInputTest, FingersNeverSeenDownAndOneTooManyAreLeftOut) {
    feed({finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), finger(SDL_FINGERUP, 9, 0.5f, 0.5f)});
    // Runs one time more than there are places, so the last finger down finds none free.
    for (int i = 0; i <= PointerInput::kMaxFingers; ++i)
        feed({finger(SDL_FINGERDOWN, 100 + i, 0, 0)});
    EXPECT_EQ(pointers.seen.size(), static_cast<std::size_t>(PointerInput::kMaxFingers));
    // The last press noted is pointer 10; the finger after it left no trace.
    EXPECT_EQ(pointers.seen.back(), "press 10 0,0");
}

// False tells the caller that the event was not taken here.
TEST_F(PointerInputTest, OtherEventsAreNotPointerInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input.handle(key));
    EXPECT_THAT(pointers.seen, ::testing::IsEmpty());
}

}  // namespace
}  // namespace engine
