#pragma once
// A box that collides. It belongs to the Rigidbody2D on its object or the nearest parent
// with one and moves with it; without one it is static. Its world size is its size times
// the object's world scale.
//
// A sensor box stops nothing and weighs nothing: it only notices what it overlaps, and
// its contacts are told to its own object, not to the object of the body that carries
// it, so a spot on a character (a hand, the face) never acts as the character itself.
//
// Two boxes meet only when each one's `collidesWith` bits hold the other's `category` bit
// (Box2D's category and mask): a chain can be kept to itself, away from the furniture.

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/no_copy.h"
#include "engine/physics/physics_slot.h"

namespace engine {

class BoxCollider2D : public Described<BoxCollider2D, Component> {
public:
    static constexpr const char* kTypeName = "BoxCollider2D";
    static void describe(TypeBuilder<BoxCollider2D>& t);

    // Changes take effect before the next step.
    Vec2 size() const { return size_.xy(); }
    void setSize(Vec2 size);
    Vec2 offset() const { return offset_.xy(); }
    bool sensor() const { return sensor_; }
    void setSensor(bool sensor) { sensor_ = sensor; }  // before the collider is enabled
    int category() const { return category_; }
    int collidesWith() const { return collidesWith_; }
    // Before the collider is enabled.
    void setCategory(int bits, int collidesWith) {
        category_ = bits;
        collidesWith_ = collidesWith;
    }
    void setOffset(Vec2 offset);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsState;
    void reshaped();

    Vec3 size_{1, 1, 0};
    Vec3 offset_{};
    bool sensor_ = false;        // content's setting, read when the fixture is built
    int category_ = 1;           // likewise
    int collidesWith_ = 0xFFFF;  // likewise
    NoCopy<PhysicsSlot> slot_;
    bool changed_ = true;  // size or offset set since the fixture was last fitted
};

}  // namespace engine
