#pragma once
// A body that physics moves: dynamic (gravity, contacts) or kinematic (moved by its
// velocity or its transform only). Box colliders on its object and below it belong to it.

#include <cstdint>

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/no_copy.h"
#include "engine/physics/physics_slot.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic };

// Axes a body keeps through every step: their value stays and their velocity is zero.
enum class Constraints : std::uint8_t {
    None = 0,
    FreezeX = 1,
    FreezeY = 2,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Constraints set, Constraints axis) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(axis)) != 0;
}

class Rigidbody2D : public Described<Rigidbody2D, Component> {
public:
    static constexpr const char* kTypeName = "Rigidbody2D";
    static void describe(TypeBuilder<Rigidbody2D>& t);

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    void setMass(float mass);
    Constraints constraints() const { return constraints_; }
    // Replaces the previous setting: freezing rotation after X leaves X free again.
    void setConstraints(Constraints constraints);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsState;

    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    Constraints constraints_ = Constraints::None;
    // Velocities set before the body exists, given to it when it is made.
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    NoCopy<PhysicsSlot> slot_;
};

}  // namespace engine
