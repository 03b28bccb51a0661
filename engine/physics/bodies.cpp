/*
 * Gives each Rigidbody2D a Box2D body, kept in a slot of bodies_ that the component refers to by
 * index. A body is made on first demand, by enabling, a joint or a collider seeking its carrier;
 * disabling keeps it, and destroyBody frees the slot for reuse. Settings pass from component to
 * body in applySettings, and poses from transform to body in syncBody.
 */
#include "engine/core/transform.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {

b2Body* PhysicsState::body(const Rigidbody2D& rb) const {
    const PhysicsSlot slot = rb.slot_.value;
    return slot.valid() ? bodies_[slot.index].body : nullptr;
}

int PhysicsState::ensureBody(Rigidbody2D& rb) {
    if (rb.slot_.value.valid()) return rb.slot_.value.index;
    const int index = takeSlot(bodies_, freeBodies_);
    BodySlot& b = bodies_[index];
    b = BodySlot{};
    b.component = &rb;
    b.transform = &rb.transform();
    b.synced = poseOf(*b.transform);

    b2BodyDef def;
    def.type = rb.bodyType_ == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = {b.synced.x, b.synced.y};
    def.angle = b.synced.rotation * kRadiansPerDegree;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kRadiansPerDegree;
    def.enabled = rb.isActiveAndEnabled();  // a collider may ask for it before it is enabled
    b.body = world_.CreateBody(&def);
    b.seenPosition = b.body->GetPosition();
    b.seenAngle = b.body->GetAngle();
    // Box2D now holds the velocities set before the body existed, so the component's copies are
    // cleared.
    rb.velocity_ = {};
    rb.angularVelocity_ = 0;
    // Must come before applySettings, which returns at once while the slot is invalid.
    rb.slot_.value = {index};

    applySettings(rb);
    // Colliders below may so far be static or on a body further up; marked stale, they look for
    // their carrier again in syncCollider.
    markCollidersBelow(*b.transform);
    return index;
}

void PhysicsState::enableBody(Rigidbody2D& rb) {
    walkNeeded_ = true;
    BodySlot& b = bodies_[ensureBody(rb)];
    b.body->SetEnabled(true);
    b.body->SetAwake(true);
    syncBody(b);  // it may have been moved while disabled
}

void PhysicsState::disableBody(Rigidbody2D& rb) {
    walkNeeded_ = true;
    b2Body* body = this->body(rb);
    if (!body) return;
    body->SetEnabled(false);
    forgetCarriedOn(rb.slot_.value.index);  // enabled again, its touches begin anew
}

void PhysicsState::destroyBody(Rigidbody2D& rb) {
    walkNeeded_ = true;
    const PhysicsSlot slot = rb.slot_.value;
    if (!slot.valid()) return;
    // Finds colliders by their body index, which dropFixture resets to -1, so it has to run before
    // the loop.
    forgetCarriedOn(slot.index);
    for (ColliderSlot& c : colliders_) {
        if (c.body != slot.index) continue;
        // Needs the body still alive: the fixture is destroyed through it and its mass refreshed.
        dropFixture(c);
        c.stale = true;
    }
    world_.DestroyBody(bodies_[slot.index].body);  // its joints say goodbye
    bodies_[slot.index] = {};
    freeBodies_.push_back(slot.index);
    rb.slot_.value = {};
}

void PhysicsState::applySettings(Rigidbody2D& rb) {
    walkNeeded_ = true;
    if (!rb.slot_.value.valid()) return;
    BodySlot& b = bodies_[rb.slot_.value.index];
    b2Body* body = b.body;
    const b2BodyType type = rb.bodyType_ == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    if (body->GetType() != type) {
        const CarriedTouches carry(contacts_);  // the same touches, on a body of a new type
        body->SetType(type);
        fixturesChanged_ = true;
    }

    const Constraints c = rb.constraints_;
    b.freezeX = has(c, Constraints::FreezeX);
    b.freezeY = has(c, Constraints::FreezeY);
    b.freezeRotation = has(c, Constraints::FreezeRotation);
    // Only ever switched on here, since releasing one body's axes says nothing about the others.
    anyFrozen_ = anyFrozen_ || b.frozen();
    const bool still = b.freezeX && b.freezeY && b.freezeRotation;
    body->GetUserData().pointer = still ? kHeldStill : 0;
    // Box2D fixes rotation itself and keeps the contacts; x and y are held around each step.
    body->SetFixedRotation(b.freezeRotation);
    body->SetGravityScale(b.freezeY ? 0.0f : rb.gravityScale_);
    // Speed gained before the freeze would otherwise remain: (3, -2) with FreezeX becomes (0, -2).
    b2Vec2 v = body->GetLinearVelocity();
    if (b.freezeX) v.x = 0;
    if (b.freezeY) v.y = 0;
    body->SetLinearVelocity(v);
    // A body asleep after resting weightless would not feel gravity given back to it.
    body->SetAwake(true);
    // Comes last because SetType and SetFixedRotation can make Box2D recompute the mass from the
    // fixtures, losing the component's own.
    refreshMass(b);
}

// A null rb stands for the world: such joints share one static body at the origin, made on first
// use.
b2Body* PhysicsState::jointBody(Rigidbody2D* rb) {
    walkNeeded_ = true;
    if (!rb) {
        if (!ground_) {
            b2BodyDef def;
            ground_ = world_.CreateBody(&def);
        }
        return ground_;
    }
    BodySlot& b = bodies_[ensureBody(*rb)];
    syncBody(b);
    return b.body;
}

void PhysicsState::syncBody(BodySlot& b) {
    const Pose now = poseOf(*b.transform);
    // An unchanged transform leaves the body alone, so a sleeping one is not woken for nothing.
    if (now == b.synced) return;
    b.body->SetTransform({now.x, now.y}, now.rotation * kRadiansPerDegree);
    b.body->SetAwake(true);
    b.synced = now;
    b.seenPosition = b.body->GetPosition();
    b.seenAngle = b.body->GetAngle();
}

void PhysicsState::refreshMass(BodySlot& b) {
    // The body's mass is its own setting, whatever its boxes' areas: scale what Box2D
    // works out from the fixtures at density 1.
    if (b.body->GetType() != b2_dynamicBody) return;
    // Starting again from the fixtures keeps repeated calls from compounding the scaling. A 2 by 3
    // box weighs 6 at density 1; with mass_ 3 its inertia is halved.
    b.body->ResetMassData();
    b2MassData data;
    b.body->GetMassData(&data);
    const float mass = b.component->mass_ > 0 ? b.component->mass_ : 1.0f;
    data.I *= mass / data.mass;
    data.mass = mass;
    b.body->SetMassData(&data);
}

// With its remembered pairs gone, BeginContact logs the next touch as new instead of taking it for
// one carried on.
void PhysicsState::forgetCarriedOn(int body) {
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i].body == body) contacts_.forget(idOf(static_cast<int>(i)));
}

void PhysicsState::markCollidersBelow(const Transform& top) {
    walkNeeded_ = true;
    for (ColliderSlot& c : colliders_)
        if (c.live && c.transform->isChildOf(top)) c.stale = true;
}

}  // namespace engine
