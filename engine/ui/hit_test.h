#pragma once
// What a pointer touches: the topmost pointer target under a world point, in drawing
// order (depth-first hierarchy order, later siblings on top).

#include "engine/core/math.h"

namespace engine {

class BoxCollider2D;
class GameObject;
class Runtime;

// Whether the object takes the pointer at a world point: through an enabled Image that
// is a raycast target (its box grown by its touch padding), or an enabled BoxCollider2D.
bool takesPointerAt(const GameObject& object, Vec2 world);

// The last active object in drawing order that takes the pointer there, or nullptr.
GameObject* topmostAt(const Runtime& runtime, Vec2 world);

// The collider's box in the world: its centre, and whether it holds a point.
Vec3 colliderCentre(const BoxCollider2D& box);
bool colliderContains(const BoxCollider2D& box, Vec2 world);

}  // namespace engine
