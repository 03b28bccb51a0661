/*
 * Scales a hinged object along x each frame by its distance to the connected body; start looks the
 * hinge up, and without a hinge or connected body the scale stays as it is.
 */
#include "game/activities/hose_segment.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace game {

void HoseSegment::start() {
    if (auto* own = gameObject().findComponent<engine::HingeJoint2D>()) hj = *own;
}

// 1 up to a gap of 0.1, growing linearly to 3 at 0.3, and 3 beyond.
void HoseSegment::frame() {
    const engine::HingeJoint2D* hinge = hj.find();
    const engine::Rigidbody2D* hangsOn = hinge ? hinge->connectedBody().find() : nullptr;
    if (!hangsOn) return;
    const engine::Vec3 gap = transform().position() - hangsOn->transform().position();
    const float d = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    const float stretch = d > 0.3f ? 3.0f : d > 0.1f ? 10 * d : 1.0f;
    const engine::Vec3 scale = transform().localScale();
    // Written only on a change, so a settled segment leaves its transform alone.
    if (scale.x != stretch || scale.y != 1 || scale.z != 1)
        transform().setLocalScale({stretch, 1, 1});
}

}  // namespace game
