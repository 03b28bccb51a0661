#pragma once
// Private to engine/physics (includes Box2D): what the world reports during a step and
// which pairs it may make. Fixtures carry collider ids in their user data, a slot index
// with its generation, so an id never names a collider that later took over the slot.

#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

using ColliderId = std::uint64_t;
static_assert(sizeof(std::uintptr_t) >= sizeof(ColliderId), "ids live in fixture user data");

constexpr ColliderId makeColliderId(int slot, std::uint32_t generation) {
    return (ColliderId{generation} << 32) | static_cast<std::uint32_t>(slot);
}
constexpr int slotOf(ColliderId id) {
    return static_cast<int>(id & 0xffffffffu);
}
constexpr std::uint32_t generationOf(ColliderId id) {
    return static_cast<std::uint32_t>(id >> 32);
}
inline ColliderId colliderIdOf(b2Fixture* fixture) {
    return fixture->GetUserData().pointer;
}

// Notes the pairs that begin touching; scripts hear of them after the step, once the
// world is unlocked.
class ContactLog final : public b2ContactListener {
public:
    struct Pair {
        ColliderId a;
        ColliderId b;
    };

    ContactLog() { pairs_.reserve(64); }
    void BeginContact(b2Contact* contact) override;
    const std::vector<Pair>& pairs() const { return pairs_; }
    void clear() { pairs_.clear(); }

private:
    std::vector<Pair> pairs_;
};

// Box2D's own category filter, and the pairs told to ignore each other.
class CollisionFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void set(ColliderId a, ColliderId b, bool ignore);
    void forget(ColliderId id);  // the collider is gone

private:
    static std::pair<ColliderId, ColliderId> ordered(ColliderId a, ColliderId b);
    std::vector<std::pair<ColliderId, ColliderId>> ignored_;
};

}  // namespace engine
