#pragma once
// Shots of the current frame for both fronts: drawn again off screen by SDL's software
// renderer at the logical 1280 x 720, whatever the window's size, so a window's shot
// and a headless one of the same frame are the same picture. The target is made on the
// first shot: a run that takes none draws nothing.

#include <memory>
#include <string>

#include "engine/app/play_hooks.h"

namespace engine {

class OffscreenTarget;
class SceneDrawer;
class SceneRenderer;

class OffscreenShots : public FrameShooter {
public:
    // The renderer supplies the overlays; it must outlive this.
    explicit OffscreenShots(const SceneRenderer& renderer);
    ~OffscreenShots() override;
    OffscreenShots(const OffscreenShots&) = delete;
    OffscreenShots& operator=(const OffscreenShots&) = delete;

    bool shoot(const std::string& file, std::string& error) override;

private:
    const SceneRenderer& renderer_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<SceneDrawer> drawer_;  // draws on target_, so it goes first
};

}  // namespace engine
