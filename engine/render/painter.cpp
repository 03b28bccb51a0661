/*
 * Turns a shape and its placement into draw calls, choosing a route by the shape's kind. Polygons
 * and figures are built as triangles in a shared mesh and submitted at once, while text and images
 * go to their caches. The mesh and the point rings are scratch space that each draw clears before
 * filling, so nothing in them may be relied on from one draw to the next. Replacing mode reaches
 * polygons and figures only.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/figure.h"
#include "engine/render/polygons.h"

namespace engine {

namespace {

void appendBoundary(std::vector<Vec2>& ring, const ShapeDef& s, float pixelScale) {
    switch (s.kind) {
        case ShapeKind::Rect:
            return appendRect(ring, s.w, s.h);
        case ShapeKind::RoundedRect:
            return appendRoundedRect(ring, s.w, s.h, s.cornerRadius, pixelScale);
        case ShapeKind::Ellipse:
            return appendEllipse(ring, s.w, s.h, pixelScale);
        case ShapeKind::Star:
            return appendStar(ring, s.w, s.h, s.points, s.innerRatio);
        case ShapeKind::Heart:
            return appendHeart(ring, s.w, s.h, pixelScale);
        default:
            return;
    }
}

// The screen pixels a w x h box (grown by `margin`) can touch once placed.
SDL_Rect screenBounds(const ShapeDef& s, const Placement& at, float margin) {
    const Affine xf = Affine::place(at.at, at.degrees, at.scale);
    const float hw = s.w * 0.5f + margin, hh = s.h * 0.5f + margin;
    // A turned or mirrored box can have any corner outermost, so all four are placed and compared.
    Vec2 low = xf.apply({-hw, -hh}), high = low;
    for (const Vec2 corner : {Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) {
        const Vec2 p = xf.apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Leaves a spare pixel on each side: an unturned 100 x 50 box centred at (200, 100) with no
    // margin spans x 150 to 250, giving x = 149 and a width of 102.
    const int x = static_cast<int>(std::floor(low.x)) - 1,
              y = static_cast<int>(std::floor(low.y)) - 1;
    return {x, y, static_cast<int>(std::ceil(high.x)) + 1 - x,
            static_cast<int>(std::ceil(high.y)) + 1 - y};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::vector<std::string> fontPaths)
    : renderer_(renderer), text_(renderer, std::move(fontPaths)), textures_(renderer) {}

void Painter::draw(const ShapeDef& shape, const Placement& at) {
    switch (shape.kind) {
        case ShapeKind::Figure:
            return drawFigure(shape, at);
        case ShapeKind::Text:
            return drawText(shape, at);
        case ShapeKind::Texture:
            return textures_.draw(shape.path, {shape.w, shape.h}, at);
        default:
            return drawPolygon(shape, at);
    }
}

// An opaque rectangle square to the screen with its edges on pixel edges covers the same
// pixels filled as drawn as two triangles, and a fill is many times quicker.
bool Painter::filledAsRect(const ShapeDef& shape, const Placement& at) {
    if (shape.kind != ShapeKind::Rect || at.degrees != 0 || hasOutline(shape) || replacing_)
        return false;
    const SDL_Color c = toSdlColor(shape.fill, at.tint, at.opacity);
    if (c.a != 255) return false;
    // A mirrored rectangle covers the same pixels, so the sign of the scale is dropped.
    const float w = std::abs(shape.w * at.scale.x), h = std::abs(shape.h * at.scale.y);
    if (w < 1 || h < 1) return false;  // SDL fills at least a pixel
    // A width of 4 centred at x = 10 starts at 8 and passes; a width of 5 starts at 7.5 and goes
    // to the mesh instead.
    const SDL_FRect box{at.at.x - w / 2, at.at.y - h / 2, w, h};
    for (const float edge : {box.x, box.y, box.w, box.h})
        if (edge != std::floor(edge)) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &box);
    return true;
}

void Painter::drawPolygon(const ShapeDef& shape, const Placement& at) {
    // filledAsRect draws as well as tests: true means the rectangle is already on the target.
    if (shape.w <= 0 || shape.h <= 0 || filledAsRect(shape, at)) return;
    const Affine screen = Affine::place(at.at, at.degrees, at.scale);
    ring_.clear();
    // The larger scale sets the curve detail, so a stretched shape stays smooth along its longer
    // axis.
    appendBoundary(ring_, shape, std::max(std::abs(at.scale.x), std::abs(at.scale.y)));
    mesh_.clear();
    // Held to half the shorter side, so the inner ring cannot cross the centre: a 40 x 10 box with
    // an outline of 8 gets 5.
    const float width = std::min(shape.outlineWidth, std::min(shape.w, shape.h) * 0.5f);
    if (hasOutline(shape) && width > 0) {
        edge_.clear();
        // The inner ring bounds the fill and the outer one the outline, so the fill does not show
        // through a see-through outline.
        offsetRing(ring_, -width, edge_);
        mesh_.addFan(edge_, {0, 0}, toSdlColor(shape.fill, at.tint, at.opacity), screen);
        mesh_.addBand(edge_, ring_, true, toSdlColor(*shape.outline, at.tint, at.opacity), screen);
    } else {
        mesh_.addFan(ring_, {0, 0}, toSdlColor(shape.fill, at.tint, at.opacity), screen);
    }
    mesh_.submit(renderer_, replacing_);
}

void Painter::drawFigure(const ShapeDef& shape, const Placement& at) {
    const float opacity = std::clamp(at.opacity * at.tint.a, 0.0f, 1.0f);
    if (opacity <= 0) return;
    mesh_.clear();
    if (opacity >= 1 || replacing_) {
        addFigure(mesh_, ring_, edge_, shape, at);
        return mesh_.submit(renderer_, replacing_);
    }
    const float margin = hasOutline(shape) ? shape.outlineWidth : 0.0f;
    if (!layer_.begin(renderer_, screenBounds(shape, at, margin))) return;
    const SDL_Point origin = layer_.origin();
    // The layer has its own origin, so the figure moves by it: a centre at (200, 100) with an
    // origin of (149, 74) lands at (51, 26). Alpha is taken out here and applied once by end(); at
    // 0.25 per part, two overlapping parts would reach about 0.44.
    Placement opaque = at;
    opaque.at = at.at - Vec2{float(origin.x), float(origin.y)};
    opaque.tint.a = 1;
    opaque.opacity = 1;
    addFigure(mesh_, ring_, edge_, shape, opaque);
    mesh_.submit(renderer_);
    layer_.end(renderer_, opacity);
}

void Painter::drawText(const ShapeDef& shape, const Placement& at) {
    // Colour and width are dropped together, so text without an outline carries neither into its
    // style.
    const bool outlined = hasOutline(shape);
    const TextStyle style{shape.fontSize, shape.fill, outlined ? shape.outline : std::nullopt,
                          outlined ? shape.outlineWidth : 0.0f};
    text_.draw(shape.text, style, at);
}

}  // namespace engine
