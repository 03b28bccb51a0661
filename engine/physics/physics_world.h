#pragma once
// The physics system: owns the Box2D world, steps it in fixed steps of 1/60 s, keeps
// bodies and transforms in step and tells scripts of contacts. Added to the runtime
// with addSystem; physics components find it through their runtime and are still
// without one.

#include <cstdint>
#include <memory>

#include "engine/core/system.h"

namespace engine {

class BoxCollider2D;
class GameObject;
class PhysicsState;

class PhysicsWorld : public System {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 4;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Runs as many whole steps as `dt` and the time left over hold, at most four.
    void physicsStep(double dt) override;
    std::uint64_t stepCount() const { return steps_; }

    // The pair stops colliding while both exist (a contact between them ends at the next
    // step), or collides again.
    void ignoreCollision(BoxCollider2D& a, BoxCollider2D& b, bool ignore = true);

    // A finger let go of the dragged object: a touch of its body that went on through a
    // change of the body's type or a rebuilt collider, unannounced, begins anew at the next
    // step, so that a piece let go on its socket falls into it.
    void letGo(const GameObject& object);

    PhysicsState& state() { return *state_; }

private:
    std::unique_ptr<PhysicsState> state_;
    double accumulator_ = 0;
    std::uint64_t steps_ = 0;
};

// For scripts: in the world of the colliders' runtime; nothing happens without one.
void ignoreCollision(BoxCollider2D& a, BoxCollider2D& b, bool ignore = true);

}  // namespace engine
