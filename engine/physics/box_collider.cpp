#include "engine/physics/box_collider.h"

#include "engine/physics/physics_state.h"

namespace engine {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.field("size", &BoxCollider2D::size_).field("offset", &BoxCollider2D::offset_);
    t.field("sensor", &BoxCollider2D::sensor_);
}

void BoxCollider2D::onEnable() {
    if (PhysicsState* physics = currentPhysics()) physics->enableCollider(*this);
}

void BoxCollider2D::onDisable() {
    if (PhysicsState* physics = currentPhysics()) physics->disableCollider(*this);
}

void BoxCollider2D::onDestroy() {
    if (PhysicsState* physics = currentPhysics()) physics->destroyCollider(*this);
}

}  // namespace engine
