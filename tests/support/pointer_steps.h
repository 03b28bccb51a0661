#pragma once
// A finger through the real pointer input: each step is handled in the frame after it, as
// the game meets a finger. A fixture says where its pointer input goes; its frames come
// from FrameSteps.

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_driver.h"
#include "tests/support/frame_steps.h"

namespace testkit {

using namespace engine;

class PointerSteps : public virtual FrameSteps {
protected:
    virtual PointerDriver& pointers() = 0;

    void press(Vec2 screen, int pointer = 0) {
        pointers().press(pointer, screen);
        frames(1);
    }
    void moveTo(Vec2 screen, int pointer = 0) {
        pointers().move(pointer, screen);
        frames(1);
    }
    void release(int pointer = 0) {
        pointers().release(pointer);
        frames(1);
    }
    void tap(Vec2 screen) {
        press(screen);
        release();
    }
    // `steps` even moves from `from` on by `by` screen pixels, the last one at the end.
    void moveBy(Vec2 from, Vec2 by, int steps, int pointer = 0) {
        for (int i = 1; i <= steps; ++i)
            moveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)), pointer);
    }

    // Where a press reaches the object.
    Vec2 screenPoint(const GameObject& object) {
        const std::optional<Vec2> at = pointers().screenPoint(object);
        if (!at) throw std::runtime_error(object.name() + " is not on the screen");
        return *at;
    }
    // A tap where a press reaches the object.
    void click(const GameObject& object) { tap(screenPoint(object)); }
};

}  // namespace testkit
