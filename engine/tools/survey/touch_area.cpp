/*
 * Works out where on the screen an object can be pressed, as upright boxes. touchBoxes() walks the
 * object and its descendants, keeps the images and colliders whose press climbs back to that
 * object under the given owner rule, and projects each through the main camera's view. The boxes
 * are neither merged nor checked for other objects lying on top.
 */
#include "engine/tools/survey/touch_area.h"

#include <algorithm>

#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"

namespace engine {

namespace {

// The screen box around a local rectangle of the transform (centre, half sizes).
ScreenBox boxOf(const Transform& t, Vec2 centre, Vec2 half) {
    const View view = View::main(t.gameObject().runtime());
    // The edges start inside out, so the first corner sets all four.
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    // Rotation can make any corner the outermost, so all four are projected. At one pixel per
    // unit, a 100 by 100 square turned 45 degrees gives a box about 141 wide, larger than the
    // square itself.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec3 local{centre.x + corner.x * half.x, centre.y + corner.y * half.y, 0};
        const Vec2 at = view.worldToScreen(t.transformPoint(local));
        box.left = std::min(box.left, at.x);
        box.right = std::max(box.right, at.x);
        box.top = std::min(box.top, at.y);
        box.bottom = std::max(box.bottom, at.y);
    }
    return box;
}

void collect(GameObject& object, GameObject& surveyed, PressOwner owner,
             std::vector<ScreenBox>& out) {
    if (!object.activeInHierarchy()) return;
    // Ownership is asked per object: a child with its own live handler is left out, while a plain
    // picture below the surveyed button counts towards it.
    if (owner(&object) == &surveyed)
        for (const auto& c : object.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get());
                image && image->raycastTarget) {
                // Padding is added to each half size in local units, so it scales with the object:
                // an 80 wide image padded by 10 gives a half width of 50, or 100 in all.
                const float pad = image->touchPadding;
                out.push_back(boxOf(object.transform(), {0, 0},
                                    {image->shape.w / 2 + pad, image->shape.h / 2 + pad}));
            }
            if (const auto* box = dynamic_cast<const BoxCollider2D*>(c.get()))
                out.push_back(colliderBox(*box));
        }
    for (Transform* child : object.transform().children())
        collect(child->gameObject(), surveyed, owner, out);
}

}  // namespace

// Only an enabled handler on an active object stops the climb, so a disabled Button lets the press
// pass to one above it; interactable plays no part.
GameObject* buttonOwner(GameObject* hit) {
    return handlerUp<Button>(hit);
}

GameObject* dragOwner(GameObject* hit) {
    return handlerUp<DragHandler>(hit);
}

std::vector<ScreenBox> touchBoxes(GameObject& object, PressOwner owner) {
    std::vector<ScreenBox> boxes;
    collect(object, object, owner, boxes);
    return boxes;
}

std::optional<ScreenBox> largestBox(const std::vector<ScreenBox>& boxes) {
    if (boxes.empty()) return std::nullopt;
    // Area decides, not the longest side: 40 by 40 (1600) beats 100 by 10 (1000). On a tie the
    // first box in walk order wins.
    return *std::max_element(
        boxes.begin(), boxes.end(),
        [](const ScreenBox& a, const ScreenBox& b) { return a.area() < b.area(); });
}

ScreenBox colliderBox(const BoxCollider2D& box) {
    return boxOf(box.transform(), box.offset(), box.size() * 0.5f);
}

}  // namespace engine
