/*
 * Drawing between begin and end lands in a scratch texture, then reaches the earlier target as one
 * faded copy. begin records the clipped area and the previous target, and end reads both back, so
 * end must follow a begin that returned true, and one Layer cannot nest pairs.
 */
#include "engine/render/layer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sdl_color.h"

namespace engine {

Layer::~Layer() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

// Grows only, so a steady scene makes its texture once.
bool Layer::reserve(SDL_Renderer* renderer, int w, int h) {
    if (texture_ != nullptr && w <= w_ && h <= h_) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // Each side keeps its largest size so far: 100x40 followed by 60x80 makes a 100x80 texture,
    // which then serves both.
    w_ = std::max(w, w_);
    h_ = std::max(h, h_);
    texture_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
    if (texture_ == nullptr) {
        logWarning(std::string("cannot make a layer texture: ") + SDL_GetError());
        // Forgetting the failed size lets a later, smaller request try its own size.
        w_ = h_ = 0;
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return true;
}

bool Layer::begin(SDL_Renderer* renderer, SDL_Rect area) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    const SDL_Rect screen{0, 0, viewport.w, viewport.h};
    if (!SDL_IntersectRect(&area, &screen, &area_)) return false;
    if (!reserve(renderer, area_.w, area_.h)) return false;
    previous_ = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
    const SDL_Rect used{0, 0, area_.w, area_.h};
    // Without blending, the transparent fill replaces whatever an earlier use left there.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &used);
    return true;
}

void Layer::end(SDL_Renderer* renderer, float opacity) {
    SDL_SetRenderTarget(renderer, previous_);
    SDL_SetTextureAlphaMod(texture_, colorByte(opacity));
    const SDL_Rect used{0, 0, area_.w, area_.h};
    SDL_RenderCopy(renderer, texture_, &used, &area_);
}

}  // namespace engine
