#pragma once
// Splits a picture into opaque bands and the see-through rest around them, so the
// bands can be copied without blending. Every pixel with any ink lands in exactly one
// part; a part marked opaque holds only fully opaque pixels.

#include <SDL.h>

#include <cstdint>
#include <span>

namespace engine {

struct PicturePart {
    SDL_Rect from;
    bool opaque;
};

// Bands below this many pixels are not worth the extra copies.
constexpr int kMinOpaqueBand = 2048;

// `pixels` are w x h ARGB8888 words row after row. Finds at most `maxBands` bands
// (`parts` holds at least 4 * maxBands + 1) and returns the number of parts written,
// 0 when no band is worth it.
int splitOpaque(std::span<const std::uint32_t> pixels, int w, int h, int maxBands,
                std::span<PicturePart> parts);

}  // namespace engine
