#pragma once
// Draws the runtime's current frame onto an SDL renderer: the main camera's background,
// every enabled drawable and particle system of the active objects in hierarchy order
// (later siblings on top), then the overlays. What lies under a component that dims
// (a switched-off button) draws darker. A shape that keeps its look (its data,
// scale, rotation and tint) is copied from the shape cache; one whose look changes from
// frame to frame is drawn directly until it settles, so an animation does not fill the
// cache.

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/placement.h"
#include "engine/render/shape_cache.h"
#include "engine/render/shape_key.h"

namespace engine {

class Drawable;
class GameObject;
class Overlay;
class Runtime;
class Transform;
struct View;

class SceneDrawer {
public:
    // The renderer must outlive the drawer.
    explicit SceneDrawer(SDL_Renderer* target);
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void drawFrame(const Runtime& runtime, std::span<Overlay* const> overlays);

    SDL_Renderer* target() const { return painter_.renderer(); }
    Painter& painter() { return painter_; }
    const ShapeCache& cache() const { return cache_; }
    ShapeCache& cache() { return cache_; }

private:
    struct Posed {
        const Drawable* drawable;
        std::size_t look;  // lookHash of its shape and appearance
    };

    void clear();
    void clearIfDue();
    bool coversScreen(const SDL_FRect& box) const;
    void drawTree(const GameObject& object, const View& view, bool dimmed);
    void drawObject(const GameObject& object, const View& view, bool dimmed);
    void drawDrawable(const Drawable& drawable, const Transform& transform, const View& view,
                      bool dimmed);
    void drawText(const ShapeDef& shape, Placement at);
    bool lookChanged(const Drawable& drawable, std::size_t look);

    Painter painter_;
    ShapeCache cache_;
    bool clearDue_ = false;  // the screen is cleared by the first thing drawn that needs it
    std::vector<Posed> previous_, current_;  // this frame's looks and the last one's
};

}  // namespace engine
