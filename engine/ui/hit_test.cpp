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
    // A zero scale would divide by zero below; such a box has no area to hit.
    if (scale.x == 0 || scale.y == 0) return false;
    // Undoes position, then rotation, then scale. With scale 2, offset 1 and size 4, a local x of
    // 6 gives 6 / 2 - 1 = 2, exactly half the size, so the edge is inside.
    const Vec3 local = rotateZ(Vec3{world.x, world.y, 0} - t.position(), -t.rotation());
    const Vec2 offset = box.offset(), size = box.size();
    return std::fabs(local.x / scale.x - offset.x) <= size.x / 2 &&
           std::fabs(local.y / scale.y - offset.y) <= size.y / 2;
}

namespace {

enum class Touch { None, Padding, Own };

// How the object takes the pointer at a world point: on its own picture or collider, or
// only in an Image's touch padding around it.
Touch touchAt(const GameObject& object, Vec2 world, bool& padded) {
    Touch touch = Touch::None;
    padded = false;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            if (!image->raycastTarget) continue;
            padded = padded || image->touchPadding > 0;
            if (image->contains(world, 0))
                touch = Touch::Own;
            else if (touch == Touch::None && image->takesPress(world))
                touch = Touch::Padding;
        } else if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get())) {
            if (colliderContains(*box, world)) touch = Touch::Own;
        }
    }
    return touch;
}

}  // namespace

bool takesPointerAt(const GameObject& object, Vec2 world) {
    bool padded = false;
    return touchAt(object, world, padded) != Touch::None;
}

GameObject* topmostAt(const Runtime& runtime, Vec2 world) {
    // The topmost object wins, except that a touch padding never takes a press from an
    // object of its own size class: a padded target whose own picture holds the point
    // (two children standing close together) keeps it.
    GameObject* own = nullptr;
    GameObject* padding = nullptr;
    bool ownPadded = false, paddingAbove = false;
    runtime.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        bool padded = false;
        switch (touchAt(o, world, padded)) {
            case Touch::Own:
                own = &o;
                ownPadded = padded;
                paddingAbove = false;
                break;
            case Touch::Padding:
                padding = &o;
                paddingAbove = true;
                break;
            case Touch::None:
                break;
        }
    });
    if (!own) return padding;
    return paddingAbove && !ownPadded ? padding : own;
}

}  // namespace engine
