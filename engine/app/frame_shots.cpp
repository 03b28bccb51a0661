/*
 * Draws the scene into an off-screen target and saves it as a PNG. The first shot makes the target
 * and the drawer, and later shots reuse them.
 */
#include "engine/app/frame_shots.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/scene_renderer.h"

namespace engine {

OffscreenShots::OffscreenShots(const SceneRenderer& renderer) : renderer_(renderer) {}

OffscreenShots::~OffscreenShots() = default;

bool OffscreenShots::shoot(const std::string& file, std::string& error) {
    if (!drawer_) {
        try {
            target_ = std::make_unique<OffscreenTarget>(static_cast<int>(Camera::kScreenWidth),
                                                        static_cast<int>(Camera::kScreenHeight));
        } catch (const std::runtime_error& e) {
            error = e.what();
            return false;
        }
        // Made after the target because it draws through the target's renderer. If the target
        // fails, this stays null and the next shot tries again.
        drawer_ = std::make_unique<SceneDrawer>(target_->renderer());
    }
    renderer_.drawOnto(*drawer_);
    if (savePng(target_->renderer(), file)) return true;
    error = "cannot write " + file + " (see the log)";
    return false;
}

}  // namespace engine
