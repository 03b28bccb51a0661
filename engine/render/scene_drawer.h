#pragma once
// Draws the runtime's current frame onto an SDL renderer: the main camera's background,
// every enabled drawable and particle system of the active objects in hierarchy order
// (later siblings on top), then the overlays. What lies under a component that dims
// (a switched-off button) draws darker. A shape that keeps its look (its data,
// scale, rotation and tint) is copied from the shape cache; one whose look changes from
// frame to frame is drawn directly until it settles, so an animation does not fill the
// cache.
//
// A frame is first listed, then drawn from its last opaque fill over the whole screen
// (a full-screen panel's backdrop): nothing listed before it would show, nor anything
// at all under an overlay that covers the screen. The first frame
// after a load also makes the pictures of what is hidden or switched off for now (a
// face's blink, a panel not yet opened), so showing them later makes no new picture, and
// sizes the lists for all of them.

#include <SDL.h>

#include <cstdint>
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
    // The next frame drawn makes the pictures of the scene's hidden drawables too.
    void prepareHidden() { prepareDue_ = true; }

    SDL_Renderer* target() const { return painter_.renderer(); }
    Painter& painter() { return painter_; }
    const ShapeCache& cache() const { return cache_; }
    ShapeCache& cache() { return cache_; }

private:
    struct Posed {
        const Drawable* drawable;
        std::size_t look;  // lookHash of its shape and appearance
    };
    // One thing to draw, in the frame's order.
    struct Step {
        enum class Kind : std::uint8_t { Cached, Direct, Text, Fill, Particles };
        Kind kind;
        const void* what;  // the ShapeDef, or the ParticleSystem
        Placement at;
        SDL_FRect box;    // Fill
        SDL_Color color;  // Fill
    };

    void clear();  // in the background of this frame's camera
    void clearIfDue();
    bool coversScreen(const SDL_FRect& box) const;
    bool coversView(const SDL_FRect& box) const;
    void listTree(const GameObject& object, const View& view, bool dimmed);
    void listObject(const GameObject& object, const View& view, bool dimmed);
    void listDrawable(const Drawable& drawable, const Transform& transform, const View& view,
                      bool dimmed);
    void drawStep(const Step& step, const View& view);
    void drawText(const ShapeDef& shape, Placement at);
    bool lookChanged(const Drawable& drawable, std::size_t look);
    std::size_t prepareTree(const GameObject& object, const View& view, bool dimmed);

    Painter painter_;
    ShapeCache cache_;
    bool clearDue_ = false;  // the screen is cleared by the first thing drawn that needs it
    Color background_{};     // the background of this frame's camera
    bool prepareDue_ = true;
    std::vector<Posed> previous_, current_;  // this frame's looks and the last one's
    std::vector<Step> steps_;
    std::size_t firstShown_ = 0;  // the last step that hides all before it
};

}  // namespace engine
