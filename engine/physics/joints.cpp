/*
 * Turns joint components into Box2D joints and takes them away again. Enabling a component calls
 * its own build, which finds both bodies, fills a Box2D definition from the present poses and
 * hands it to PhysicsState; only the slot index that comes back is kept. Readings such as the
 * hinge angle go through that slot each time, so a joint that is gone reads as 0.
 */
#include "engine/physics/joints.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics_state.h"

namespace engine {

void Joint2D::onEnable() {
    if (PhysicsState* physics = physicsOf(*this)) slot_.value = build(*physics);
}

void Joint2D::onDisable() {
    if (PhysicsState* physics = physicsOf(*this)) physics->removeJoint(*this);
}

void Joint2D::rebuild() {
    PhysicsState* physics = physicsOf(*this);
    if (!physics || !isActiveAndEnabled()) return;
    // The old joint goes first: storing a new slot over a valid one would leave the old joint
    // acting in the world, its table entry never freed.
    physics->removeJoint(*this);
    slot_.value = build(*physics);
}

// Harmless after onDisable: removeJoint clears the slot, and returns at once when it finds none.
void Joint2D::onDestroy() {
    if (PhysicsState* physics = physicsOf(*this)) physics->removeJoint(*this);
}

Rigidbody2D* Joint2D::ownBody() const {
    Rigidbody2D* own = gameObject().findComponent<Rigidbody2D>();
    if (!own)
        logWarning(type().name + " on '" + gameObject().path() +
                   "' has no Rigidbody2D on its object: no joint");
    return own;
}

Rigidbody2D* Joint2D::connected(const Ref<Rigidbody2D>& ref) {
    return ref.bound() ? &ref.get() : nullptr;
}

namespace {
// Null without physics, with an invalid slot, or when Box2D destroyed the joint along with one of
// its bodies; the slot is still valid in that last case, so callers must check the pointer.
b2Joint* jointOf(const Joint2D& joint, PhysicsSlot slot) {
    PhysicsState* physics = physicsOf(joint);
    return physics ? physics->joint(slot) : nullptr;
}
b2Vec2 worldPoint(const Transform& transform, Vec3 local) {
    return toB2(transform.transformPoint(local).xy());
}
}  // namespace

// --- hinge ------------------------------------------------------------------------------

void HingeJoint2D::describe(TypeBuilder<HingeJoint2D>& t) {
    t.field("connectedBody", &HingeJoint2D::connectedBody_);
    t.field("anchor", &HingeJoint2D::anchor_).range(-kMaxDistance, kMaxDistance);
    t.field("useLimits", &HingeJoint2D::useLimits_);
    t.field("lowerAngle", &HingeJoint2D::lowerAngle_).range(-3600, 3600);
    t.field("upperAngle", &HingeJoint2D::upperAngle_).range(-3600, 3600);
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    useLimits_ = true;
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
}

PhysicsSlot HingeJoint2D::build(PhysicsState& state) {
    Rigidbody2D* own = ownBody();
    Rigidbody2D* other = connected(connectedBody_);
    // A joint needs two different bodies. A null `other` passes, as it stands for the world.
    if (!own || own == other) return {};
    // The connected body is Box2D's body A, so the angle is this body's relative to it.
    b2RevoluteJointDef def;
    // Initialize takes the bodies' present angles as the zero of the joint angle, so the limits
    // count from this pose and a rebuild starts again at 0.
    def.Initialize(state.jointBody(other), state.jointBody(own), worldPoint(transform(), anchor_));
    def.enableLimit = useLimits_;
    // Box2D wants lower <= upper, while the fields keep the order they were given: 30 and -45
    // become -45 to 30 degrees, about -0.785 to 0.524 radians.
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * kRadiansPerDegree;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * kRadiansPerDegree;
    return state.addJoint(*this, def);
}

float HingeJoint2D::angle() const {
    b2Joint* joint = jointOf(*this, slot());
    return joint ? static_cast<b2RevoluteJoint*>(joint)->GetJointAngle() / kRadiansPerDegree : 0;
}

// --- distance ---------------------------------------------------------------------------

void DistanceJoint2D::describe(TypeBuilder<DistanceJoint2D>& t) {
    t.field("connectedBody", &DistanceJoint2D::connectedBody_);
    t.field("anchor", &DistanceJoint2D::anchor_).range(-kMaxDistance, kMaxDistance);
    t.field("connectedAnchor", &DistanceJoint2D::connectedAnchor_)
        .range(-kMaxDistance, kMaxDistance);
}

void DistanceJoint2D::setAnchors(Vec2 local, Vec2 connectedLocal) {
    anchor_ = {local.x, local.y, 0};
    connectedAnchor_ = {connectedLocal.x, connectedLocal.y, 0};
}

PhysicsSlot DistanceJoint2D::build(PhysicsState& state) {
    Rigidbody2D* own = ownBody();
    Rigidbody2D* other = connected(connectedBody_);
    if (!own || own == other) return {};
    // With no connected body the anchor is a world point already and must not be transformed.
    const b2Vec2 otherAnchor =
        other ? worldPoint(other->transform(), connectedAnchor_) : toB2(connectedAnchor_.xy());
    // Initialize sets the least and most length to the length as built: rigid.
    b2DistanceJointDef def;
    // Bodies and anchors go in the same order, the connected one first. Anchors at (0, 0) and (3,
    // 4) give a length of 5.
    def.Initialize(state.jointBody(other), state.jointBody(own), otherAnchor,
                   worldPoint(transform(), anchor_));
    return state.addJoint(*this, def);
}

float DistanceJoint2D::distance() const {
    b2Joint* joint = jointOf(*this, slot());
    return joint ? static_cast<b2DistanceJoint*>(joint)->GetLength() : 0;
}

}  // namespace engine
