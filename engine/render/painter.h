#pragma once
// Draws ShapeDefs onto an SDL renderer: flat polygons through SDL_RenderGeometry,
// text and images through their caches.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/layer.h"
#include "engine/render/mesh.h"
#include "engine/render/placement.h"
#include "engine/render/shape.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

class Painter {
public:
    // The renderer must outlive the painter.
    explicit Painter(SDL_Renderer* renderer,
                     std::vector<std::string> fontPaths = defaultFontPaths());
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws the shape's w x h box centred at the placement. Outlines lie inside
    // the box, except a figure's, which ring each of its parts. A see-through
    // figure is drawn opaque off screen and faded as one picture.
    void draw(const ShapeDef& shape, const Placement& at);

    // For drawing into a clear picture that is copied later: each colour, alpha
    // included, replaces what is below rather than blending with it, so the picture
    // keeps a see-through shape's own alpha and a figure fades as one.
    void setReplacing(bool replacing) { replacing_ = replacing; }

    SDL_Renderer* renderer() const { return renderer_; }
    TextCache& text() { return text_; }
    TextureCache& textures() { return textures_; }

private:
    void drawPolygon(const ShapeDef& shape, const Placement& at);
    bool filledAsRect(const ShapeDef& shape, const Placement& at);
    void drawFigure(const ShapeDef& shape, const Placement& at);
    void drawText(const ShapeDef& shape, const Placement& at);

    SDL_Renderer* renderer_;
    Mesh mesh_;
    Layer layer_;                    // a half-transparent figure is composited as one
    std::vector<Vec2> ring_, edge_;  // scratch kept between draws
    bool replacing_ = false;
    TextCache text_;
    TextureCache textures_;
};

}  // namespace engine
