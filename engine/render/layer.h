#pragma once
// Group opacity: parts that overlap (a face over hair) are drawn opaque into a
// scratch texture, then composited once, so a fading figure doesn't show its
// hidden parts through the front ones.

#include <SDL.h>

namespace engine {

class Layer {
public:
    Layer() = default;
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Redirects drawing to a cleared scratch texture standing for `area` of the
    // current target, clipped to the viewport. Returns false (drawing nothing)
    // if the area is off screen or the texture can't be made.
    bool begin(SDL_Renderer* renderer, SDL_Rect area);

    // Where the area starts: subtract from screen positions while drawing.
    SDL_Point origin() const { return {area_.x, area_.y}; }

    // Restores the previous target and composites the layer with `opacity`.
    void end(SDL_Renderer* renderer, float opacity);

private:
    bool reserve(SDL_Renderer* renderer, int w, int h);

    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    SDL_Texture* previous_ = nullptr;
    SDL_Rect area_{};
};

}  // namespace engine
