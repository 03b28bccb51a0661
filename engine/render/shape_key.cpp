/*
 * Supplies both halves of a cache lookup: lookHash gives a quick number and sameLook the exact
 * comparison of shape data. The hash may cover fewer fields than the comparison, but whatever it
 * covers must be compared as well, or equal looks could hash apart. appearanceOf gathers the
 * placement values that belong to a look and leaves the position out.
 */
#include "engine/render/shape_key.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/sdl_color.h"

namespace engine {

namespace {

bool samePalette(const FigurePalette& a, const FigurePalette& b) {
    return a.skin == b.skin && a.hair == b.hair && a.shirt == b.shirt && a.trousers == b.trousers &&
           a.shoes == b.shoes && a.baby == b.baby && a.hairStyle == b.hairStyle;
}

class Hasher {
public:
    void add(std::size_t v) { h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2); }
    // -0 and 0 compare equal, so they must hash alike.
    void add(float v) {
        add(static_cast<std::size_t>(std::bit_cast<std::uint32_t>(v == 0 ? 0.0f : v)));
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(std::string_view s) { add(std::hash<std::string_view>{}(s)); }
    std::size_t value() const { return h_; }

private:
    std::size_t h_ = 0;
};

}  // namespace

Appearance appearanceOf(Vec2 scale, float degrees, Color tint, float opacity) {
    // Tint alpha and opacity merge into one byte: alpha 0.5 at opacity 1 and alpha 1 at opacity
    // 0.5 both become 128, so they share a look.
    const SDL_Color c = toSdlColor(tint, {}, opacity);
    return {scale, degrees,
            std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a};
}

bool sameLook(const ShapeDef& a, const ShapeDef& b) {
    // Shapes whose outlines are not drawn match even when their stored outline colours or widths
    // differ.
    const bool outlineA = hasOutline(a), outlineB = hasOutline(b);
    if (outlineA != outlineB) return false;
    if (outlineA && (*a.outline != *b.outline || a.outlineWidth != b.outlineWidth)) return false;
    return a.kind == b.kind && a.w == b.w && a.h == b.h && a.fill == b.fill &&
           a.cornerRadius == b.cornerRadius && a.points == b.points &&
           a.innerRatio == b.innerRatio && samePalette(a.palette, b.palette) && a.text == b.text &&
           a.fontSize == b.fontSize && a.path == b.path;
}

// The fields that tell shapes of a scene apart; the rest only break ties in sameLook.
std::size_t lookHash(const ShapeDef& shape, Appearance appearance) {
    Hasher h;
    h.add(static_cast<std::size_t>(shape.kind));
    h.add(shape.w);
    h.add(shape.h);
    h.add(shape.fill);
    // Hashing an outline that is not drawn would separate shapes that sameLook calls equal.
    if (hasOutline(shape)) h.add(*shape.outline);
    h.add(shape.palette.shirt);
    h.add(shape.palette.hair);
    h.add(static_cast<std::size_t>(shape.palette.hairStyle));
    h.add(shape.text);
    h.add(appearance.scale.x);
    h.add(appearance.scale.y);
    h.add(appearance.degrees);
    h.add(std::size_t{appearance.tint});
    return h.value();
}

}  // namespace engine
