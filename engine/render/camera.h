#pragma once
// The main camera: orthographic, `orthographicSize` world units from the centre to the
// top edge (5: the screen is 10 units high), looking down +z from its object's position.
// Converts between logical screen pixels (1280 x 720, origin top left, y down) and world
// points. Without a camera in the scene, one at (0, 0, -10) of size 5 stands in.

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Described<Camera, Component> {
public:
    static constexpr const char* kTypeName = "Camera";
    static void describe(TypeBuilder<Camera>& t) {
        // Zero would put every point at infinity.
        t.field("orthographicSize", &Camera::orthographicSize)
            .range(0.01, 100000)
            .field("background", &Camera::background);
    }
    static constexpr float kScreenWidth = 1280, kScreenHeight = 720;
    static constexpr Color kDefaultBackground{0.55f, 0.80f, 0.95f, 1};  // also without a camera

    float orthographicSize = 5;
    Color background = kDefaultBackground;

    // The first enabled camera on an active object of the runtime, or nullptr.
    static Camera* main(const Runtime& runtime);
};

// The view of a camera, or of the stand-in when there is none.
struct View {
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;

    static View of(const Camera* camera);
    static View main(const Runtime& runtime) { return of(Camera::main(runtime)); }

    float pixelsPerUnit() const { return Camera::kScreenHeight / (2 * orthographicSize); }
    // The world point under a screen point, `depth` units in front of the camera.
    Vec3 screenToWorld(Vec2 screen, float depth) const;
    Vec2 worldToScreen(Vec3 world) const;
};

inline Vec3 screenToWorld(const Runtime& runtime, Vec2 screen, float depth) {
    return View::main(runtime).screenToWorld(screen, depth);
}

}  // namespace engine
