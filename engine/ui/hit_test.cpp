#include "engine/ui/hit_test.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawable.h"

namespace engine {

Vec3 colliderCentre(const BoxCollider2D& box) {
    const Vec2 offset = box.offset();
    return box.transform().transformPoint({offset.x, offset.y, 0});
}

bool colliderContains(const BoxCollider2D& box, Vec2 world) {
    const Transform& t = box.transform();
    const Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const Vec3 local = rotateZ(Vec3{world.x, world.y, 0} - t.position(), -t.rotation());
    const Vec2 offset = box.offset(), size = box.size();
    return std::fabs(local.x / scale.x - offset.x) <= size.x / 2 &&
           std::fabs(local.y / scale.y - offset.y) <= size.y / 2;
}

bool takesPointerAt(const GameObject& object, Vec2 world) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()))
            if (image->takesPress(world)) return true;
        if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get()))
            if (colliderContains(*box, world)) return true;
    }
    return false;
}

GameObject* topmostAt(const Runtime& runtime, Vec2 world) {
    GameObject* top = nullptr;
    runtime.forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && takesPointerAt(o, world)) top = &o;
    });
    return top;
}

}  // namespace engine
