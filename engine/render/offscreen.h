#pragma once
// Headless drawing: an SDL software renderer over a plain ARGB surface. Tests,
// benchmarks and thumbnail tools draw here without a window or a display.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class OffscreenTarget {
public:
    // Throws std::runtime_error if SDL cannot make the surface or renderer.
    explicit OffscreenTarget(int width = 1280, int height = 720);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    void clear(Color color);

    // The drawn colour at a pixel, after flushing queued drawing; transparent
    // black outside the surface.
    Color readPixel(int x, int y) const;
    // The whole frame, row after row, as ARGB8888 words, after flushing queued drawing.
    void readPixels(std::vector<std::uint32_t>& out) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Reads back the renderer's current frame and writes it as a PNG. Logs an error
// and returns false if either step fails.
bool savePng(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
