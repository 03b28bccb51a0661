/*
 * Finds the main camera and converts between screen pixels and world points, both ways through the
 * same pixelsPerUnit().
 */
#include "engine/render/camera.h"

#include "engine/core/runtime.h"

namespace engine {

Camera* Camera::main(const Runtime& runtime) {
    Camera* found = nullptr;
    runtime.forEachObject([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.findComponent<Camera>(); c && c->enabled()) found = c;
    });
    return found;
}

View View::of(const Camera* camera) {
    if (!camera) return {};
    return {camera->transform().position(), camera->orthographicSize};
}

Vec3 View::screenToWorld(Vec2 screen, float depth) const {
    const float ppu = pixelsPerUnit();
    // Screen y grows downward, so its sign flips. At size 5 a unit is 720 / 10 = 72 pixels: seen
    // from x 0, pixel x 712 is world x 1.
    return {position.x + (screen.x - Camera::kScreenWidth / 2) / ppu,
            position.y + (Camera::kScreenHeight / 2 - screen.y) / ppu, position.z + depth};
}

Vec2 View::worldToScreen(Vec3 world) const {
    const float ppu = pixelsPerUnit();
    return {Camera::kScreenWidth / 2 + (world.x - position.x) * ppu,
            Camera::kScreenHeight / 2 - (world.y - position.y) * ppu};
}

}  // namespace engine
