#pragma once
// Private to engine/physics (includes Box2D): the Box2D world and the tables that tie
// the physics components to their bodies, fixtures and joints. Components hold slot
// indices into these tables; every per-step pass walks them in order, without lookups.

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/visible_changes.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_slot.h"
#include "engine/physics/physics_world.h"

namespace engine {

class BoxCollider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
// The largest size, offset or anchor content may give, in world units (a canvas of
// screen pixels is some thousands across).
constexpr double kMaxDistance = 100000;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// A transform's world pose, as far as a body sees it.
struct Pose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees
    friend bool operator==(Pose, Pose) = default;
};
inline Pose poseOf(const Transform& transform) {
    const Vec3 p = transform.position();
    return {p.x, p.y, transform.rotation()};
}

// A box in the frame of the body that carries it.
struct BoxShape {
    b2Vec2 center{0, 0};
    b2Vec2 half{0, 0};
    float angle = 0;  // radians
    friend bool operator==(const BoxShape& a, const BoxShape& b) {
        return a.center == b.center && a.half == b.half && a.angle == b.angle;
    }
};

struct BodySlot {
    Rigidbody2D* component = nullptr;
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    Pose synced;                // the transform's world pose when body and transform last agreed
    b2Vec2 seenPosition{0, 0};  // the body's pose then: a body at rest writes nothing back
    float seenAngle = 0;
    b2Vec2 frozenAt{0, 0};
    bool frozen() const { return freezeX || freezeY || freezeRotation; }
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
    bool written = false;
};

struct ColliderSlot {
    BoxCollider2D* component = nullptr;
    Transform* transform = nullptr;
    std::uint32_t generation = 1;
    bool live = false;   // enabled on an active object: wants a fixture
    bool stale = false;  // the body that carries it must be found again
    int body = -1;       // the body slot carrying it; -1: static
    b2Fixture* fixture = nullptr;
    b2Body* staticBody = nullptr;       // its own body, when static
    const Transform* parent = nullptr;  // its object's parent when last resolved
    BoxShape box;                       // as last built
    Pose staticPose;                    // static only: the pose its body was given
};

struct JointSlot {
    Joint2D* component = nullptr;
    b2Joint* joint = nullptr;
};

class PhysicsState final : public b2DestructionListener {
public:
    PhysicsState();
    ~PhysicsState() override;
    PhysicsState(const PhysicsState&) = delete;
    PhysicsState& operator=(const PhysicsState&) = delete;

    // One step: transforms to bodies, the Box2D step, bodies back to transforms, contacts.
    // `changes` is the run's count of visible changes (nullptr: none kept), which tells
    // whether any transform moved since the last step.
    void step(const VisibleChanges* changes);

    // Bodies.
    b2Body* body(const Rigidbody2D& rb) const;
    void enableBody(Rigidbody2D& rb);
    void disableBody(Rigidbody2D& rb);
    void destroyBody(Rigidbody2D& rb);
    void applySettings(Rigidbody2D& rb);  // type, gravity scale, mass, constraints
    // For joints: the body of `rb`, made if needed and placed at its transform; the
    // world's ground for nullptr.
    b2Body* jointBody(Rigidbody2D* rb);

    // Colliders.
    void enableCollider(BoxCollider2D& collider);
    void disableCollider(BoxCollider2D& collider);
    void destroyCollider(BoxCollider2D& collider);
    void ignore(BoxCollider2D& a, BoxCollider2D& b, bool ignore);
    void colliderReshaped() { walkNeeded_ = true; }  // its fixture is fitted at the next step
    // A finger let go of the object: the touches of its body kept quiet through a rebuild
    // begin anew.
    void letGo(const Transform& transform);

    // Joints.
    PhysicsSlot addJoint(Joint2D& owner, b2JointDef& def);
    b2Joint* joint(PhysicsSlot slot) const;
    void removeJoint(Joint2D& owner);

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // bodies.cpp
    int ensureBody(Rigidbody2D& rb);
    void syncBody(BodySlot& b);
    void refreshMass(BodySlot& b);
    void markCollidersBelow(const Transform& top);
    void forgetCarriedOn(int body);  // the touches carried over by the body's colliders

    // colliders.cpp
    int colliderSlot(BoxCollider2D& collider);
    ColliderId idOf(int index) const;
    // A collider that has not been destroyed since the id was handed out, enabled or not.
    ColliderSlot* reportedCollider(ColliderId id);
    void buildCollider(int index);
    void dropFixture(ColliderSlot& c);
    bool resolveCarrier(int index);
    std::optional<BoxShape> shapeOf(const ColliderSlot& c) const;
    void syncCollider(int index);
    void reshape(int index, const BoxShape& box);

    // step.cpp
    void settleContinuity();
    void syncTransforms();
    void holdFrozen();
    void restoreFrozen();
    bool writeBack();  // whether a body with children moved

    // contacts.cpp
    void dropEndedCarries();
    void deliverContacts();
    void deliver(ColliderId self, ColliderId other);

    ContactLog contacts_;  // before world_: they must outlive the world that calls them
    CollisionFilter filter_;
    b2World world_{{0.0f, -9.81f}};
    b2Body* ground_ = nullptr;
    std::vector<BodySlot> bodies_;
    bool anyFrozen_ = false;       // a body was ever given a frozen axis: the passes for them run
    bool fixturesChanged_ = true;  // a fixture was made or dropped, or a body changed type
    // The walk of syncTransforms is spared while nothing has called in since the last
    // write-back and the run's change count is still what it was then (quietAt_).
    bool walkNeeded_ = true;
    std::uint64_t quietAt_ = 0;
    std::vector<ColliderSlot> colliders_;
    std::vector<JointSlot> joints_;
    std::vector<int> freeBodies_;
    std::vector<int> freeColliders_;
    std::vector<int> freeJoints_;
};

// The physics of the component's runtime; nullptr when it has none (or no runtime).
inline PhysicsState* physicsOf(const Component& component) {
    const Runtime* runtime = component.runtimeIfAttached();
    PhysicsWorld* world = runtime ? runtime->system<PhysicsWorld>() : nullptr;
    return world ? &world->state() : nullptr;
}

// A free slot of a table, reused or new.
template <class Slot>
int takeSlot(std::vector<Slot>& slots, std::vector<int>& free) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<int>(slots.size()) - 1;
    }
    const int index = free.back();
    free.pop_back();
    return index;
}

}  // namespace engine
