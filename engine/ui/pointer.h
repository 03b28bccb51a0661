#pragma once
// One pointer's gesture from down to up: what it pressed, whether it has become a drag,
// and the handlers that hear it. The event system keeps one per pointer id.

#include <vector>

#include "engine/core/events.h"
#include "engine/core/math.h"
#include "engine/core/object_id.h"

namespace engine {

class Runtime;

struct Pointer {
    static constexpr float kDragThreshold = 10;  // logical pixels from the press point

    int id = 0;
    bool down = false;
    bool dragging = false;
    Vec2 pressScreen{};
    Vec2 screen{};
    ObjectId button{};       // the button pressed, clicked when released on it
    ObjectId dragTarget{};   // whose drag handlers follow this pointer
    ObjectId pressTarget{};  // whose press handlers hear press, hold and release

    PointerEvent event() const { return {id, screen, pressScreen}; }

    // Each returns at once when the pointer is not in the state the step needs. A press
    // sets `selected` to the clickable button it lands on, or clears it; a release that
    // clicks makes this pointer's button `selected` for the click, whatever other pointers
    // pressed meanwhile, and puts their selection back after it; one that ends a drag tells
    // the physics world the finger let go of the object. An object that `others`
    // already drag or press stays theirs: this pointer gets no handler of it.
    void press(Runtime& rt, Vec2 at, ObjectId& selected, const std::vector<Pointer>& others);
    void move(Runtime& rt, Vec2 to);
    void hold(Runtime& rt) const;
    void release(Runtime& rt, ObjectId& selected);
};

// The screen point as a world point on the main camera's z = 0 plane.
Vec2 worldAt(const Runtime& runtime, Vec2 screen);

}  // namespace engine
