#pragma once
// Coloured triangles gathered for one SDL_RenderGeometry call. The buffers keep
// their capacity between draws, so a steady frame allocates nothing.

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sdl_color.h"

namespace engine {

// Maps local pixels to screen pixels: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale first, then rotate (degrees, clockwise on screen), then move to `at`.
    static Affine place(Vec2 at, float degrees, Vec2 scale);
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    friend Affine operator*(const Affine& outer, const Affine& inner);
};

class Mesh {
public:
    void clear();
    bool empty() const { return indices_.empty(); }

    // A filled polygon as a fan around `centre`, which must see the whole ring.
    void addFan(std::span<const Vec2> ring, Vec2 centre, SDL_Color color, const Affine& xf);

    // The strip between two rings of equal length, closed or open (for arcs).
    void addBand(std::span<const Vec2> inner, std::span<const Vec2> outer, bool closed,
                 SDL_Color color, const Affine& xf);

    // `replace`: colours, alpha included, overwrite the target instead of blending.
    void submit(SDL_Renderer* renderer, bool replace = false);

private:
    int addVertex(Vec2 p, SDL_Color color, const Affine& xf);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool translucent_ = false;
};

}  // namespace engine
