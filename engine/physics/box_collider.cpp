/*
 * Binds the collider's content fields and passes its lifecycle on to PhysicsState: enabling builds
 * a fixture, disabling drops it but keeps the slot, and destroying gives the slot back.
 */
#include "engine/physics/box_collider.h"

#include <string>

#include "engine/physics/physics_state.h"

namespace engine {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    // Zero is allowed: a box with no area simply gets no fixture until it is resized.
    t.field("size", &BoxCollider2D::size_).range(0, kMaxDistance);
    t.field("offset", &BoxCollider2D::offset_).range(-kMaxDistance, kMaxDistance);
    t.field("sensor", &BoxCollider2D::sensor_);
    // Box2D keeps 16 bits of each.
    t.field("category", &BoxCollider2D::category_).range(0, 0xFFFF);
    t.field("collidesWith", &BoxCollider2D::collidesWith_).range(0, 0xFFFF);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = {size.x, size.y, 0};
    reshaped();
}

void BoxCollider2D::setOffset(Vec2 offset) {
    offset_ = {offset.x, offset.y, 0};
    reshaped();
}

void BoxCollider2D::reshaped() {
    // Set even without a PhysicsState; syncCollider reads and clears it, then refits the box if
    // its shape differs.
    changed_ = true;
    if (PhysicsState* physics = physicsOf(*this)) physics->colliderReshaped();
}

void BoxCollider2D::onEnable() {
    if (PhysicsState* physics = physicsOf(*this)) physics->enableCollider(*this);
}

void BoxCollider2D::onDisable() {
    if (PhysicsState* physics = physicsOf(*this)) physics->disableCollider(*this);
}

void BoxCollider2D::onDestroy() {
    if (PhysicsState* physics = physicsOf(*this)) physics->destroyCollider(*this);
}

}  // namespace engine
