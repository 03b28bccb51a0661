#pragma once
// Something drawn over the scene in logical screen pixels, after every object: the ad
// network's banners and full-screen ads. One whose picture changes counts it in
// changeCount(), so an idle window draws it.
// Parts that keep their look come from the scene drawer's shape cache, as the scene's
// shapes do; its textures go with the drawer, before the renderer.

#include <cstdint>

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
    // Grows with every change to what it draws.
    virtual std::uint64_t changeCount() const { return 0; }
};

}  // namespace engine
