#pragma once
// Joints between the body on this object and a connected body (or the world, when none
// is bound). Each is built from the poses of the moment it is enabled.

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/no_copy.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_slot.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class PhysicsState;

class Joint2D : public Component {
public:
    // Makes the joint again from the poses and settings of now; nothing while disabled.
    void rebuild();

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Makes the Box2D joint; returns its slot, or an invalid one when it cannot be made.
    virtual PhysicsSlot build(PhysicsState& state) = 0;
    // The joint's own body, or nullptr (with a warning) when its object has none.
    Rigidbody2D* ownBody() const;
    // The connected body, or nullptr for the world; throws when bound to a missing one.
    static Rigidbody2D* connected(const Ref<Rigidbody2D>& ref);
    PhysicsSlot slot() const { return slot_.value; }

private:
    friend class PhysicsState;
    NoCopy<PhysicsSlot> slot_;
};

// Turns about an anchor shared by both bodies, optionally within limits.
class HingeJoint2D : public Described<HingeJoint2D, Joint2D> {
public:
    static constexpr const char* kTypeName = "HingeJoint2D";
    static void describe(TypeBuilder<HingeJoint2D>& t);

    // Settings take effect when the joint is next built.
    const Ref<Rigidbody2D>& connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<Rigidbody2D> body) { connectedBody_ = body; }
    void setAnchor(Vec2 local) { anchor_ = {local.x, local.y, 0}; }
    void setLimits(float lowerDegrees, float upperDegrees);  // and switches them on
    void setUseLimits(bool on) { useLimits_ = on; }
    bool useLimits() const { return useLimits_; }
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    // This body's rotation relative to the connected one, from the pose it was built in
    // (degrees); 0 while the joint is not built.
    float angle() const;

protected:
    PhysicsSlot build(PhysicsState& state) override;

private:
    Ref<Rigidbody2D> connectedBody_;
    Vec3 anchor_{};  // in the object's local coordinates
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 0;
};

// Keeps two anchors at the distance they had when it was built, rigidly.
class DistanceJoint2D : public Described<DistanceJoint2D, Joint2D> {
public:
    static constexpr const char* kTypeName = "DistanceJoint2D";
    static void describe(TypeBuilder<DistanceJoint2D>& t);

    // Settings take effect when the joint is next built.
    const Ref<Rigidbody2D>& connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<Rigidbody2D> body) { connectedBody_ = body; }
    void setAnchors(Vec2 local, Vec2 connectedLocal);
    // The distance as built; 0 while the joint is not built.
    float distance() const;

protected:
    PhysicsSlot build(PhysicsState& state) override;

private:
    Ref<Rigidbody2D> connectedBody_;
    Vec3 anchor_{};           // local to this object
    Vec3 connectedAnchor_{};  // local to the connected object, or a world point without one
};

}  // namespace engine
