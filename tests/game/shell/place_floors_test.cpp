// Every shipped scene where things fall has the one floor: its top 60 pixels above the
// bottom edge and deep enough that a thing let go or pushed into it at the edge is put
// back on top instead of out through its underside.

#include <algorithm>
#include <filesystem>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "tests/game/activities/place_fixture.h"

namespace gametest {
namespace {

constexpr float kScreenW = 1280, kScreenH = 720;
constexpr float kFloorAboveEdge = 60;
// A thing let go at the edge sinks up to 60 pixels into the floor, a fast fall a few more:
// it must stay well inside the floor's upper half.
constexpr float kMinThickness = 600;

struct Rect {
    float left, top, right, bottom;  // screen pixels, y downwards
};

Rect onScreen(const BoxCollider2D& box) {
    const Transform& t = box.gameObject().transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 centre = t.position() + Vec3{box.offset().x * scale.x, box.offset().y * scale.y, 0};
    const Vec3 half{box.size().x * scale.x / 2, box.size().y * scale.y / 2, 0};
    const Vec2 a = View::main(box.gameObject().runtime()).worldToScreen(centre - half);
    const Vec2 b = View::main(box.gameObject().runtime()).worldToScreen(centre + half);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class PlaceFloors : public PlaceTest {};

TEST_F(PlaceFloors, EveryShippedFloorIsThePlacesFloor) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shippedContent() / "scenes")) {
        const std::string scene = entry.path().stem().string();
        if (scene.starts_with("Demo")) continue;  // the engine's own, without the game
        SCOPED_TRACE(scene);
        loadShipped(scene);
        bool falls = false;
        std::vector<GameObject*> bounds;
        host().runtime().forEachObject([&](GameObject& o) {
            if (const auto* body = o.findComponent<Rigidbody2D>())
                falls = falls || body->bodyType() == BodyType::Dynamic;
            if (o.name() == "Bounds") bounds.push_back(&o);
        });
        if (!falls) continue;  // nothing there is let go
        ASSERT_EQ(bounds.size(), 1u) << "the scene's bounds";
        // The floor is the widest box of the bounds; the walls stand upright.
        const BoxCollider2D* floor = nullptr;
        for (Transform* child : bounds[0]->transform().children())
            if (const auto* box = child->gameObject().findComponent<BoxCollider2D>())
                if (!floor || onScreen(*box).right - onScreen(*box).left >
                                  onScreen(*floor).right - onScreen(*floor).left)
                    floor = box;
        ASSERT_NE(floor, nullptr) << "a floor under Bounds";
        const Rect r = onScreen(*floor);
        EXPECT_NEAR(r.top, kScreenH - kFloorAboveEdge, 0.5) << "the floor's top";
        EXPECT_GE(r.bottom - r.top, kMinThickness) << "the floor's thickness";
        EXPECT_LE(r.left, 0) << "the floor spans the screen";
        EXPECT_GE(r.right, kScreenW) << "the floor spans the screen";
        ++checked;
    }
    EXPECT_GE(checked, 10) << "the places and the lift's floors";
}

}  // namespace
}  // namespace gametest
