#pragma once
// PNG images loaded once per path and drawn like any other shape.

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/placement.h"

namespace engine {

// Copies `texture` centred at the placement, `size` pixels before scaling,
// rotated, mirrored by negative scale and tinted.
void drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, Vec2 size, const Placement& at);

class TextureCache {
public:
    // The renderer must outlive the cache.
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Image {
        SDL_Texture* texture = nullptr;  // null: the file could not be loaded
        int w = 0, h = 0;
    };

    // Loads on first use. A file that fails is warned about once and then
    // remembered as missing, so a broken path costs nothing per frame.
    const Image& get(const std::string& path);

    // Draws nothing for a missing image. A size <= 0 on an axis uses the image's.
    void draw(const std::string& path, Vec2 size, const Placement& at);

    size_t size() const { return images_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Image> images_;
};

}  // namespace engine
