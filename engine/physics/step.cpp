#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_state.h"

namespace engine {

void PhysicsState::step(const VisibleChanges* changes) {
    if (fixturesChanged_) settleContinuity();
    // A transform that moves from clean is noted as a visible change: with the count as it
    // was after the last write-back, no transform the bridge watches has moved.
    if (walkNeeded_ || !changes || changes->count() != quietAt_) syncTransforms();
    holdFrozen();
    world_.Step(static_cast<float>(PhysicsWorld::kStep), kVelocityIterations, kPositionIterations);
    restoreFrozen();
    // A parent's write leaves the transforms below it dirty, and their moves unnoted.
    walkNeeded_ = writeBack();
    if (changes) quietAt_ = changes->count();
    dropEndedCarries();
    deliverContacts();
}

void PhysicsState::settleContinuity() {
    // Box2D looks for times of impact only where a dynamic body meets a static or kinematic
    // one (or a bullet, which the engine never makes). With no box on a body of those kinds
    // the search can find nothing, so it is not run.
    bool needed = false;
    for (b2Body* b = world_.GetBodyList(); b && !needed; b = b->GetNext())
        needed = b->GetType() != b2_dynamicBody && b->GetFixtureList() != nullptr;
    world_.SetContinuousPhysics(needed);
    fixturesChanged_ = false;
}

void PhysicsState::syncTransforms() {
    // Scripts move transforms; a body follows before the step, unless its transform did not
    // move since the bridge last cleared it. Bodies first: a reshaped collider refits at its
    // body's new pose.
    for (BodySlot& b : bodies_)
        if (b.body && b.transform->moved() && b.body->IsEnabled()) syncBody(b);
    // The test for a collider with nothing to do is syncCollider's own, here without a call.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderSlot& c = colliders_[i];
        if (!c.live) continue;
        if (c.stale || c.transform->moved() || c.component->changed_ ||
            (c.body < 0 && c.transform->parent() != c.parent))
            syncCollider(static_cast<int>(i));
    }
    for (const ColliderSlot& c : colliders_)
        if (c.live) c.transform->clearMoved();
}

namespace {
// Only what changes is set: setting a velocity wakes a sleeping body.
void zeroFrozenVelocity(b2Body* body, const BodySlot& b) {
    b2Vec2 v = body->GetLinearVelocity();
    if (b.freezeX) v.x = 0;
    if (b.freezeY) v.y = 0;
    if (v != body->GetLinearVelocity()) body->SetLinearVelocity(v);
    // A fixed rotation still turns by an angular velocity set after fixing it.
    if (b.freezeRotation && body->GetAngularVelocity() != 0) body->SetAngularVelocity(0);
}
}  // namespace

void PhysicsState::holdFrozen() {
    if (!anyFrozen_) return;
    for (BodySlot& b : bodies_) {
        if (!b.body || !b.frozen()) continue;
        b.frozenAt = b.body->GetPosition();
        zeroFrozenVelocity(b.body, b);
    }
}

void PhysicsState::restoreFrozen() {
    // The body stays dynamic so its contacts live on; what the step moved along a frozen
    // axis is put back.
    if (!anyFrozen_) return;
    for (BodySlot& b : bodies_) {
        if (!b.body || !b.frozen()) continue;
        b2Vec2 p = b.body->GetPosition();
        if (b.freezeX) p.x = b.frozenAt.x;
        if (b.freezeY) p.y = b.frozenAt.y;
        if (p != b.body->GetPosition()) b.body->SetTransform(p, b.body->GetAngle());
        zeroFrozenVelocity(b.body, b);
    }
}

bool PhysicsState::writeBack() {
    bool parentsMoved = false;
    for (BodySlot& b : bodies_) {
        b.written = false;
        if (!b.body || !b.body->IsEnabled() || !b.body->IsAwake()) continue;
        const b2Vec2 p = b.body->GetPosition();
        const float angle = b.body->GetAngle();
        if (p == b.seenPosition && angle == b.seenAngle) continue;
        Transform& t = *b.transform;
        t.setPose({p.x, p.y, t.position().z}, angle / kRadiansPerDegree);
        b.synced = poseOf(t);
        b.seenPosition = p;
        b.seenAngle = angle;
        b.written = true;
        // What the step itself moved needs no sync or collider refit before the next one.
        t.clearMoved();
        parentsMoved = parentsMoved || !t.children().empty();
    }
    if (!parentsMoved) return false;
    // A parent's body moves its children's transforms, and the colliders it carries there.
    for (BodySlot& b : bodies_)
        if (b.written) b.synced = poseOf(*b.transform);
    for (const ColliderSlot& c : colliders_)
        if (c.live && c.body >= 0 && bodies_[c.body].written) c.transform->clearMoved();
    return true;
}

}  // namespace engine
