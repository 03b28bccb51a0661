#pragma once
// Float colours to the 8-bit channels SDL draws with.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

inline Uint8 colorByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Colour times tint, alpha times opacity.
inline SDL_Color toSdlColor(Color color, Color tint = {}, float opacity = 1.0f) {
    const Color c = color * tint;
    return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a * opacity)};
}

}  // namespace engine
