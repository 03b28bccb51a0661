#pragma once
// When two placed shapes are the same picture: the same shape data under the same
// scale, mirroring, rotation and tint. Only the position is applied when the picture is
// copied: a copy that tints is many times slower in SDL's software renderer. A
// transparent outline counts as none.

#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/shape.h"

namespace engine {

// How a shape appears, apart from where.
struct Appearance {
    Vec2 scale{1, 1};        // pixels per shape unit; negative mirrors
    float degrees = 0;       // clockwise on screen
    std::uint32_t tint = 0;  // RGBA bytes of tint and opacity together
    friend bool operator==(Appearance, Appearance) = default;
};

Appearance appearanceOf(Vec2 scale, float degrees, Color tint, float opacity);

bool sameLook(const ShapeDef& a, const ShapeDef& b);
std::size_t lookHash(const ShapeDef& shape, Appearance appearance);

}  // namespace engine
