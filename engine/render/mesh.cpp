#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kHubNudge = 1.0f / 512.0f;

}  // namespace

Affine Affine::place(Vec2 at, float degrees, Vec2 scale) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, at.x, at.y};
}

Affine operator*(const Affine& o, const Affine& i) {
    return {o.a * i.a + o.b * i.c, o.a * i.b + o.b * i.d,          o.c * i.a + o.d * i.c,
            o.c * i.b + o.d * i.d, o.a * i.tx + o.b * i.ty + o.tx, o.c * i.tx + o.d * i.ty + o.ty};
}

void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
    translucent_ = false;
}

int Mesh::addVertex(Vec2 p, SDL_Color color, const Affine& xf) {
    translucent_ = translucent_ || color.a < 255;
    const Vec2 s = xf.apply(p);
    vertices_.push_back({{s.x, s.y}, color, {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::addFan(std::span<const Vec2> ring, Vec2 centre, SDL_Color color, const Affine& xf) {
    if (ring.size() < 3 || color.a == 0) return;
    const int hub = addVertex(centre, color, xf);
    // SDL's software renderer fills some fan triangles wrongly when the hub lines
    // up exactly with ring points on both screen axes (a diamond); a sub-pixel
    // nudge keeps the hub off those lines.
    vertices_[hub].position.x += kHubNudge;
    vertices_[hub].position.y += kHubNudge;
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2 p : ring) addVertex(p, color, xf);
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
        indices_.insert(indices_.end(), {hub, first + i, first + (i + 1) % n});
    }
}

void Mesh::addBand(std::span<const Vec2> inner, std::span<const Vec2> outer, bool closed,
                   SDL_Color color, const Affine& xf) {
    const size_t n = std::min(inner.size(), outer.size());
    if (n < 2 || color.a == 0) return;
    const int first = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        addVertex(inner[i], color, xf);
        addVertex(outer[i], color, xf);
    }
    const int count = static_cast<int>(n);
    const int quads = closed ? count : count - 1;
    for (int i = 0; i < quads; ++i) {
        const int a = first + 2 * i, b = first + 2 * ((i + 1) % count);
        indices_.insert(indices_.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

void Mesh::submit(SDL_Renderer* renderer, bool replace) {
    if (indices_.empty()) return;
    // Opaque triangles skip per-pixel blending, which lets the software
    // renderer fill them a scanline at a time: about twice as fast.
    const bool blend = translucent_ && !replace;
    SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
