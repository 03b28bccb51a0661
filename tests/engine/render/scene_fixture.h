#pragma once
// A runtime with an empty scene and a camera that makes a world unit 100 pixels, the
// world's origin at the screen's centre, and a 1280 x 720 software target to draw on.

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"
#include "tests/engine/core/fixture.h"
#include "tests/engine/render/render_test_support.h"

namespace enginetest {

constexpr Color kSky{0.5f, 0.75f, 1};
constexpr Color kGreen{0, 0.8f, 0};

class SceneTest : public RuntimeTest {
protected:
    static constexpr float kPixelsPerUnit = 100;

    SceneTest() {
        scenes.scenes["Stage"] = [](Runtime&, Scene&, std::vector<GameObject*>&) {};
        rt.loadNow("Stage");
        Camera& camera = object("Camera", {0, 0, -10}).addComponent<Camera>();
        camera.orthographicSize = Camera::kScreenHeight / (2 * kPixelsPerUnit);
        camera.background = kSky;
    }

    GameObject& object(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
        GameObject& o = rt.createObject(name, parent ? &parent->transform() : nullptr);
        o.transform().setLocalPosition(at);
        return o;
    }
    template <class D = SpriteRenderer>
    static D& drawable(GameObject& o, ShapeDef shape) {
        D& d = o.addComponent<D>();
        d.shape = std::move(shape);
        return d;
    }
    static ShapeDef square(Color fill, float size = 1) {
        return {.kind = ShapeKind::Rect, .w = size, .h = size, .fill = fill};
    }

    // The pixel under a world point, with the camera at the origin.
    static SDL_Point screenOf(Vec2 world) {
        return {static_cast<int>(std::floor(Camera::kScreenWidth / 2 + world.x * kPixelsPerUnit)),
                static_cast<int>(std::floor(Camera::kScreenHeight / 2 - world.y * kPixelsPerUnit))};
    }
    Color seen(Vec2 world) const {
        const SDL_Point p = screenOf(world);
        return target.readPixel(p.x, p.y);
    }
    void draw() { drawer.drawFrame(rt, {}); }

    OffscreenTarget target{static_cast<int>(Camera::kScreenWidth),
                           static_cast<int>(Camera::kScreenHeight)};
    SceneDrawer drawer{target.renderer()};
};

}  // namespace enginetest
