/*
 * Turns one pointer's presses, moves and releases into calls on the handlers of the objects it
 * touches. A press picks the targets once, from the topmost object hit and its parents, and keeps
 * only their ids; the later steps work from those ids, so a gesture stays with its objects even
 * after the pointer has left them. A gesture that passes the threshold becomes a drag and ends as
 * one; otherwise the release may click the button. The selection belongs to the caller and is
 * shared between pointers.
 */
#include "engine/ui/pointer.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/hit_test.h"

namespace engine {

namespace {

ObjectId idOf(const GameObject* object) {
    return object ? object->id() : ObjectId{};
}

// The live button on the object or the nearest parent that has one.
Button* buttonUp(GameObject* object) {
    GameObject* holder = handlerUp<Button>(object);
    return holder ? findHandler<Button>(*holder) : nullptr;
}

// Whether a pointer other than `self` that is down holds `target` for the given role.
bool heldByAnother(const std::vector<Pointer>& pointers, const Pointer& self, ObjectId target,
                   ObjectId Pointer::*role) {
    // Two pointers that both hit nothing hold equal invalid ids, which must not count as sharing a
    // target.
    if (!target.valid()) return false;
    for (const Pointer& p : pointers)
        if (&p != &self && p.down && p.*role == target) return true;
    return false;
}

float distanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

Vec2 worldAt(const Runtime& runtime, Vec2 screen) {
    // The depth is the camera's distance from the z = 0 plane: a camera at z = -10 gives 10.
    const View view = View::main(runtime);
    return view.screenToWorld(screen, -view.position.z).xy();
}

void Pointer::press(Runtime& rt, Vec2 at, ObjectId& selected, const std::vector<Pointer>& others) {
    down = true;
    dragging = false;
    pressScreen = screen = at;
    GameObject* hit = topmostAt(rt, worldAt(rt, at));
    const Button* pressed = buttonUp(hit);
    button = pressed ? pressed->ownerId() : ObjectId{};
    selected = pressed && pressed->clickable() ? button : ObjectId{};
    // One object follows one finger: a second finger on a held object leaves it alone.
    dragTarget = idOf(handlerUp<DragHandler>(hit));
    // `others` may include this pointer, which is told apart by its address, so it must be the
    // element itself and not a copy.
    if (heldByAnother(others, *this, dragTarget, &Pointer::dragTarget)) dragTarget = {};
    pressTarget = idOf(handlerUp<PressHandler>(hit));
    if (heldByAnother(others, *this, pressTarget, &Pointer::pressTarget)) pressTarget = {};
    const PointerEvent e = event();
    dispatch<PressHandler>(rt, pressTarget, "press", [&](PressHandler& h) { h.pointerDown(e); });
}

void Pointer::move(Runtime& rt, Vec2 to) {
    screen = to;
    if (!down || !dragTarget.valid()) return;
    const PointerEvent e = event();
    if (!dragging) {
        // A move of 6 across and 8 up gives 36 + 64 = 100, which is not below 10 * 10, so a drag
        // begins at exactly the threshold.
        if (distanceSquared(to, pressScreen) < kDragThreshold * kDragThreshold) return;
        dragging = true;
        dispatch<DragHandler>(rt, dragTarget, "beginDrag", [&](DragHandler& h) { h.beginDrag(e); });
    }
    // The move that begins the drag also sends this first drag, with the same event.
    dispatch<DragHandler>(rt, dragTarget, "drag", [&](DragHandler& h) { h.drag(e); });
}

void Pointer::hold(Runtime& rt) const {
    if (!down) return;
    const PointerEvent e = event();
    dispatch<PressHandler>(rt, pressTarget, "hold", [&](PressHandler& h) { h.pointerHold(e); });
}

void Pointer::release(Runtime& rt, ObjectId& selected) {
    if (!down) return;
    down = false;
    const PointerEvent e = event();
    dispatch<PressHandler>(rt, pressTarget, "release", [&](PressHandler& h) { h.pointerUp(e); });
    if (dragging) {
        dispatch<DragHandler>(rt, dragTarget, "endDrag", [&](DragHandler& h) { h.endDrag(e); });
        PhysicsWorld* world = rt.system<PhysicsWorld>();
        // Looked up again by id, since the object may be gone by the end of the drag.
        if (GameObject* dragged = rt.registry().find(dragTarget); dragged && world)
            world->letGo(*dragged);
    } else if (Button* b = buttonUp(topmostAt(rt, worldAt(rt, screen)));
               b && b->ownerId() == button && b->clickable()) {
        // The handler reads the selection, which another finger's press may have moved.
        const ObjectId before = selected;
        selected = button;
        b->click();
        selected = before;
    }
    dragging = false;
    // Cleared last, because both branches above still read these ids.
    button = dragTarget = pressTarget = {};
}

}  // namespace engine
