#pragma once
// What the engine tells a script beyond its lifecycle: pointer events on its object and
// contacts of its body. A script takes part by deriving from the handler interface.

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int pointer = 0;     // 0: the mouse or first finger; each further finger its own
    Vec2 screen{};       // logical screen pixels, origin top left, y down
    Vec2 pressScreen{};  // where this pointer went down
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent& event) = 0;
    virtual void endDrag(const PointerEvent&) {}
};

// Press, hold (every frame while down) and release on the object's collider.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerHold(const PointerEvent&) {}
    virtual void pointerUp(const PointerEvent&) {}
};

class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    // `other` carries the other collider of the contact.
    virtual void contactBegin(GameObject& other) = 0;
};

}  // namespace engine
