/*
 * Draws without a window, through a software renderer that writes into a surface in memory, and
 * reads the result back as pixels. The surface and its renderer are made together and live as long
 * as the target. savePng stands apart from the class and works on any renderer whose pixels can be
 * read.
 */
#include "engine/render/offscreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/sdl_color.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        // The text is copied before the cleanup, which could change SDL's error. The surface is
        // freed by hand because a constructor that throws never gets its destructor run.
        const std::string why = SDL_GetError();
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make an offscreen target: " + why);
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first, as it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenTarget::clear(Color color) {
    const SDL_Color c = toSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

Color OffscreenTarget::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // SDL may hold draw calls back in a queue, so without the flush the surface could still show
    // older pixels.
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void OffscreenTarget::readPixels(std::vector<std::uint32_t>& out) const {
    SDL_RenderFlush(renderer_);
    const int w = surface_->w, h = surface_->h;
    // Rows are packed without the surface's padding, so pixel (x, y) lies at y * w + x: with w =
    // 3, (2, 1) is entry 5.
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        std::copy_n(reinterpret_cast<const Uint32*>(row), w,
                    out.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
}

bool savePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        logError("cannot save '" + path + "': no renderer to read from");
        return false;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = false;
    if (frame == nullptr) {
        logError("cannot save '" + path + "': " + SDL_GetError());
    } else if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                    frame->pitch) != 0) {
        logError("cannot read the frame for '" + path + "': " + SDL_GetError());
    } else if (IMG_SavePNG(frame, path.c_str()) != 0) {
        logError("cannot write '" + path + "': " + IMG_GetError());
    } else {
        saved = true;
    }
    // Reached on failure too; SDL_FreeSurface ignores a null surface.
    SDL_FreeSurface(frame);
    return saved;
}

}  // namespace engine
