#pragma once
// Pointers driven from outside the scene: a front's mouse and fingers, or a play script.

#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class PointerDriver {
public:
    virtual ~PointerDriver() = default;
    virtual void press(int pointer, Vec2 screen) = 0;
    virtual void move(int pointer, Vec2 screen) = 0;
    virtual void release(int pointer) = 0;
    // Where the object is on the screen, in logical pixels; nullopt when it is nowhere.
    virtual std::optional<Vec2> screenPoint(const GameObject& object) const = 0;
};

}  // namespace engine
