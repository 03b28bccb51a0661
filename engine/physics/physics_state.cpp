#include "engine/physics/physics_state.h"

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PhysicsState::PhysicsState() {
    world_.SetContactListener(&contacts_);
    world_.SetContactFilter(&filter_);
    world_.SetDestructionListener(this);
}

PhysicsState::~PhysicsState() {
    // Components may outlive the world; they must find no slot rather than a dead one.
    for (BodySlot& b : bodies_)
        if (b.component) b.component->slot_.value = {};
    for (ColliderSlot& c : colliders_)
        if (c.component) c.component->slot_.value = {};
    for (JointSlot& j : joints_)
        if (j.component) j.component->slot_.value = {};
}

PhysicsSlot PhysicsState::addJoint(Joint2D& owner, b2JointDef& def) {
    const int index = takeSlot(joints_, freeJoints_);
    def.userData.pointer = static_cast<std::uintptr_t>(index);
    joints_[index] = {&owner, world_.CreateJoint(&def)};
    return {index};
}

b2Joint* PhysicsState::joint(PhysicsSlot slot) const {
    return slot.valid() ? joints_[slot.index].joint : nullptr;
}

void PhysicsState::removeJoint(Joint2D& owner) {
    const PhysicsSlot slot = owner.slot_.value;
    if (!slot.valid()) return;
    if (b2Joint* j = joints_[slot.index].joint) world_.DestroyJoint(j);
    joints_[slot.index] = {};
    freeJoints_.push_back(slot.index);
    owner.slot_.value = {};
}

void PhysicsState::SayGoodbye(b2Joint* joint) {
    // One of its bodies went; the joint component stays, without a joint.
    joints_[joint->GetUserData().pointer].joint = nullptr;
}

void PhysicsState::SayGoodbye(b2Fixture* fixture) {
    walkNeeded_ = true;
    // Fixtures are dropped before their bodies; this only guards against a missed one.
    const ColliderId id = colliderIdOf(fixture);
    const int index = slotOf(id);
    if (index < static_cast<int>(colliders_.size()) &&
        colliders_[index].generation == generationOf(id)) {
        colliders_[index].fixture = nullptr;
        colliders_[index].stale = true;
    }
    fixturesChanged_ = true;
}

}  // namespace engine
