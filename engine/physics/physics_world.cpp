#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_state.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<PhysicsState>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Out of the frame before the world goes: no step may reach a dead one.
    if (Runtime* rt = runtime()) rt->removeSystem(*this);
    state_.reset();
}

void PhysicsWorld::physicsStep(double dt) {
    // Sixty steps of 1/60 s add up a hair short of one second in doubles.
    constexpr double kSlack = 1e-9;
    accumulator_ += dt;
    int taken = 0;
    while (accumulator_ >= kStep - kSlack && taken < kMaxStepsPerFrame) {
        state_->step(runtime() ? &runtime()->visibleChanges() : nullptr);
        accumulator_ -= kStep;
        ++taken;
        ++steps_;
    }
    // A frame too long to catch up drops the steps it could not take.
    if (taken == kMaxStepsPerFrame) accumulator_ = std::fmod(accumulator_, kStep);
}

void PhysicsWorld::ignoreCollision(BoxCollider2D& a, BoxCollider2D& b, bool ignore) {
    state_->ignore(a, b, ignore);
}

void PhysicsWorld::letGo(const GameObject& object) {
    state_->letGo(object.transform());
}

void ignoreCollision(BoxCollider2D& a, BoxCollider2D& b, bool ignore) {
    if (PhysicsState* physics = physicsOf(a)) physics->ignore(a, b, ignore);
}

}  // namespace engine
