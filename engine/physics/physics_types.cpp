/*
 * Registers the five physics component types, each by its own registerType call; a type left out
 * here is not registered by this call.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/contact_trigger.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void registerPhysicsTypes() {
    registerType<Rigidbody2D>();
    registerType<BoxCollider2D>();
    registerType<HingeJoint2D>();
    registerType<DistanceJoint2D>();
    registerType<ContactTrigger>();
}

}  // namespace engine
