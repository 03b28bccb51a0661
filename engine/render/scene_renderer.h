#pragma once
// What a child sees: the engine part that draws each frame, in the frame's draw phase,
// onto the renderer it is given (a window's, or none: headless runs draw only for
// shots). A frame is drawn only when it can differ from the last one drawn: something
// visible changed, a system is busy (an animation plays, a particle lives, a body is
// awake), a pointer is down, or the picture was lost. Overlays go over the scene.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/overlay.h"
#include "engine/render/scene_drawer.h"

namespace engine {

class SceneRenderer : public System {
public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Where the draw phase draws; nullptr: nowhere. The renderer must outlive this
    // setting (set nullptr before destroying it).
    void setTarget(SDL_Renderer* target);
    SDL_Renderer* target() const { return drawer_ ? drawer_->target() : nullptr; }

    // Drawn after the scene, in the order added. Each must outlive its membership.
    void addOverlay(Overlay* overlay);
    void removeOverlay(Overlay* overlay);

    // Whether the next draw phase would draw: the frame may differ from the last drawn.
    bool needsRedraw() const;
    // Frames drawn onto the target so far: a front presents when this moves.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // The picture was lost (a window exposed or resized): draw again.
    void invalidate() { invalidated_ = true; }
    // While a pointer is down every frame is drawn: a hold may change what shows in ways
    // the change count does not see.
    void setPointerDown(bool down) { pointerDown_ = down; }

    // Draws the current frame, overlays included, onto another drawer's target now
    // (shots), leaving this renderer's own state alone.
    void drawOnto(SceneDrawer& drawer) const;
    SceneDrawer* drawer() { return drawer_.get(); }

    void draw() override;
    void sceneLoaded() override;

private:
    std::uint64_t changeCount() const;  // the runtime's and the overlays'

    std::unique_ptr<SceneDrawer> drawer_;
    std::vector<Overlay*> overlays_;
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t drawnAtChange_ = 0;
    bool invalidated_ = true;
    bool pointerDown_ = false;
};

}  // namespace engine
