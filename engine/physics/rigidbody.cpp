/*
 * Keeps a body's settings in the component and passes them on to its Box2D body. Type, gravity
 * scale, mass and constraints are stored first and then applied, so they hold with or without
 * physics. Velocities have one home at a time: the Box2D body while there is one, otherwise the
 * component's fields.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_state.h"

namespace engine {

namespace {
b2Body* bodyOf(const Rigidbody2D& rb) {
    PhysicsState* physics = physicsOf(rb);
    return physics ? physics->body(rb) : nullptr;
}
void apply(Rigidbody2D& rb) {
    if (PhysicsState* physics = physicsOf(rb)) physics->applySettings(rb);
}
}  // namespace

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& t) {
    using C = Constraints;
    t.field("bodyType", &Rigidbody2D::bodyType_,
            {{"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}});
    t.field("gravityScale", &Rigidbody2D::gravityScale_).range(-100, 100);
    t.field("mass", &Rigidbody2D::mass_).range(0, 100000);
    // Content names a whole combination by one of these strings, so the order within a pair
    // matters: "freezeX|freezeY" is listed, "freezeY|freezeX" is not.
    t.field("constraints", &Rigidbody2D::constraints_,
            {{"none", C::None},
             {"freezeX", C::FreezeX},
             {"freezeY", C::FreezeY},
             {"freezeRotation", C::FreezeRotation},
             {"freezeX|freezeY", C::FreezeX | C::FreezeY},
             {"freezeX|freezeRotation", C::FreezeX | C::FreezeRotation},
             {"freezeY|freezeRotation", C::FreezeY | C::FreezeRotation},
             {"freezeAll", C::FreezeAll}});
}

void Rigidbody2D::setBodyType(BodyType type) {
    // Stored before apply, which passes only the component: the new value has to be in the field
    // by then.
    bodyType_ = type;
    apply(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    apply(*this);
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    apply(*this);
}

void Rigidbody2D::setConstraints(Constraints constraints) {
    constraints_ = constraints;
    apply(*this);
}

Vec2 Rigidbody2D::velocity() const {
    const b2Body* body = bodyOf(*this);
    return body ? fromB2(body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    // With a body the field is left as it was, so velocity_ may be out of date and should be read
    // through velocity().
    if (b2Body* body = bodyOf(*this))
        body->SetLinearVelocity(toB2(velocity));
    else
        velocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* body = bodyOf(*this);
    return body ? body->GetAngularVelocity() / kRadiansPerDegree : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Degrees outside, radians in Box2D: 180 degrees per second is stored in the body as about
    // 3.14.
    if (b2Body* body = bodyOf(*this))
        body->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
    else
        angularVelocity_ = degreesPerSecond;
}

// Without a physics system in the runtime this does nothing, and the component goes on working
// from its fields.
void Rigidbody2D::onEnable() {
    if (PhysicsState* physics = physicsOf(*this)) physics->enableBody(*this);
}

void Rigidbody2D::onDisable() {
    if (PhysicsState* physics = physicsOf(*this)) physics->disableBody(*this);
}

void Rigidbody2D::onDestroy() {
    if (PhysicsState* physics = physicsOf(*this)) physics->destroyBody(*this);
}

}  // namespace engine
