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

// A dynamic body held still on every axis says so in its user data.
constexpr std::uintptr_t kHeldStill = 1;
// Whether the solver can move the body: a body held still is put back after each step.
inline bool movable(b2Body* body) {
    return body->GetType() == b2_dynamicBody && body->GetUserData().pointer != kHeldStill;
}

// Notes the pairs that begin touching; scripts hear of them after the step, once the
// world is unlocked. Box2D ends a body's contacts when its type changes or a fixture is
// made again; the bridge does that while carrying, and the touches it ends are carried
// over: while the two go on overlapping, their next begin is no news and the touch stays
// quiet, until a finger lets go of the body on it (a piece dropped back in its socket).
class ContactLog final : public b2ContactListener {
public:
    struct Pair {
        ColliderId a;
        ColliderId b;
        friend bool operator==(Pair, Pair) = default;
    };

    ContactLog() {
        pairs_.reserve(64);
        carried_.reserve(16);
        quiet_.reserve(16);
    }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // Two bodies that cannot move have nothing to solve: what the solver pushed would only
    // be put back. Their touch lives on and is reported as ever; the pair no longer ties
    // their islands together, so a seated row costs no more than it would static.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (!movable(contact->GetFixtureA()->GetBody()) &&
            !movable(contact->GetFixtureB()->GetBody()))
            contact->SetEnabled(false);
    }
    const std::vector<Pair>& pairs() const { return pairs_; }
    void clear() { pairs_.clear(); }

    void setCarrying(bool carrying) { carrying_ = carrying; }
    // Touches carried over and not yet touching again in Box2D, a before b.
    const std::vector<Pair>& carried() const { return carried_; }
    template <class Keep>
    void keepCarried(Keep keep) {
        std::erase_if(carried_, [&](const Pair& p) { return !keep(p); });
    }
    void forget(ColliderId id);
    void forget(ColliderId a, ColliderId b);
    // The collider's quiet touches begin anew after the next step; its carried ones will
    // when they touch again.
    void announce(ColliderId id);

private:
    static Pair ordered(ColliderId a, ColliderId b) { return a < b ? Pair{a, b} : Pair{b, a}; }

    std::vector<Pair> pairs_;
    std::vector<Pair> carried_;
    std::vector<Pair> quiet_;  // touching in Box2D, their begin held back
    bool carrying_ = false;
};

// Carries the touches that Box2D ends while it lives.
class CarriedTouches {
public:
    explicit CarriedTouches(ContactLog& log) : log_(log) { log_.setCarrying(true); }
    ~CarriedTouches() { log_.setCarrying(false); }
    CarriedTouches(const CarriedTouches&) = delete;
    CarriedTouches& operator=(const CarriedTouches&) = delete;

private:
    ContactLog& log_;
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
