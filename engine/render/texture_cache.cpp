/*
 * Draws textures centred on a placement and keeps images loaded from disk by path. A cached image
 * is fetched or loaded first, then handed to the same drawing function that text labels use.
 * Entries are not evicted, so their textures live until the cache is destroyed.
 */
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sdl_color.h"

namespace engine {

void drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, Vec2 size, const Placement& at) {
    if (texture == nullptr) return;
    // The size uses the magnitude of the scale and the sign becomes a flip below: width 100 at
    // scale -0.5 is drawn 50 wide and mirrored.
    const float w = size.x * std::abs(at.scale.x), h = size.y * std::abs(at.scale.y);
    if (w <= 0 || h <= 0) return;
    // Tint and opacity are state on the texture, which many draws share, so both are set before
    // every copy; otherwise the previous draw's values would carry over.
    SDL_SetTextureColorMod(texture, colorByte(at.tint.r), colorByte(at.tint.g),
                           colorByte(at.tint.b));
    SDL_SetTextureAlphaMod(texture, colorByte(at.tint.a * at.opacity));
    const SDL_FRect dst{at.at.x - w * 0.5f, at.at.y - h * 0.5f, w, h};
    const int flip =
        (at.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, at.degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

TextureCache::~TextureCache() {
    for (auto& [path, image] : images_) {
        if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
    }
}

const TextureCache::Image& TextureCache::get(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second;
    Image image;
    image.texture = IMG_LoadTexture(renderer_, path.c_str());
    if (image.texture == nullptr) {
        logWarning("cannot load image '" + path + "': " + IMG_GetError());
    } else {
        SDL_QueryTexture(image.texture, nullptr, nullptr, &image.w, &image.h);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    // Rehashing an unordered_map does not move its elements, so the returned reference stays valid
    // while more images load.
    return images_.emplace(path, image).first->second;
}

void TextureCache::draw(const std::string& path, Vec2 size, const Placement& at) {
    const Image& image = get(path);
    if (image.texture == nullptr) return;
    // Each axis falls back by itself, so the aspect ratio is not kept: size {64, 0} on a 128x128
    // image draws 64x128.
    const Vec2 drawn{size.x > 0 ? size.x : static_cast<float>(image.w),
                     size.y > 0 ? size.y : static_cast<float>(image.h)};
    drawTexture(renderer_, image.texture, drawn, at);
}

}  // namespace engine
