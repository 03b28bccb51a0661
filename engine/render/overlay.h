#pragma once
// Something drawn over the scene in logical screen pixels, after every object: the ad
// network's banners and full-screen ads. One whose picture changes calls
// noteVisibleChange() (engine/core/visible_changes.h) so an idle window draws it.
// Parts that keep their look come from the scene drawer's shape cache, as the scene's
// shapes do; its textures go with the drawer, before the renderer.

namespace engine {

class Painter;
class ShapeCache;

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void draw(Painter& painter, ShapeCache& cache) = 0;
    // Whether what it draws now hides the whole logical screen with opaque colour (a
    // full-screen ad): the scene beneath is then not drawn at all.
    virtual bool coversScreen() const { return false; }
};

}  // namespace engine
