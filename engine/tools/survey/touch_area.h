#pragma once
// Where an object takes presses on the screen: the boxes of its Images (raycast targets,
// grown by their touch padding) and box colliders, on it and on the objects below it
// whose presses reach it, in canvas pixels.

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class BoxCollider2D;
class GameObject;

struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float shorter() const { return width() < height() ? width() : height(); }
    float area() const { return width() * height(); }
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// Which object a press on `hit` reaches in the role surveyed (a button, a drag).
using PressOwner = GameObject* (*)(GameObject* hit);
GameObject* buttonOwner(GameObject* hit);
GameObject* dragOwner(GameObject* hit);

// Every active box of the object's touch area; empty when it has none.
std::vector<ScreenBox> touchBoxes(GameObject& object, PressOwner owner);

// The largest of them, or nullopt.
std::optional<ScreenBox> largestBox(const std::vector<ScreenBox>& boxes);

// A collider's box on the screen.
ScreenBox colliderBox(const BoxCollider2D& box);

}  // namespace engine
