#pragma once
// Where and how a shape lands on screen. Shared by the painter and the caches
// that draw text and images.

#include "engine/core/math.h"

namespace engine {

struct Placement {
    Vec2 at{};          // screen pixels of the shape's centre
    float degrees = 0;  // clockwise on screen
    Vec2 scale{1, 1};   // negative mirrors
    Color tint{};       // multiplies every colour
    float opacity = 1;  // multiplies alpha
};

}  // namespace engine
