#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/events.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_state.h"

namespace engine {

void ContactLog::BeginContact(b2Contact* contact) {
    pairs_.push_back({colliderIdOf(contact->GetFixtureA()), colliderIdOf(contact->GetFixtureB())});
}

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!b2ContactFilter::ShouldCollide(a, b)) return false;
    if (ignored_.empty()) return true;
    const auto pair = ordered(colliderIdOf(a), colliderIdOf(b));
    return std::find(ignored_.begin(), ignored_.end(), pair) == ignored_.end();
}

void CollisionFilter::set(ColliderId a, ColliderId b, bool ignore) {
    const auto pair = ordered(a, b);
    const auto it = std::find(ignored_.begin(), ignored_.end(), pair);
    if (ignore && it == ignored_.end()) ignored_.push_back(pair);
    if (!ignore && it != ignored_.end()) ignored_.erase(it);
}

void CollisionFilter::forget(ColliderId id) {
    std::erase_if(ignored_,
                  [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

std::pair<ColliderId, ColliderId> CollisionFilter::ordered(ColliderId a, ColliderId b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
}

namespace {

// Every handler on the object hears of it, enabled or not, while the object is active.
void tell(GameObject& object, GameObject& other) {
    Runtime& runtime = *Runtime::current();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (object.destroyed() || !object.activeInHierarchy() || other.destroyed()) return;
        Component& c = *object.components()[i];
        if (auto* handler = dynamic_cast<ContactHandler*>(&c))
            runtime.guard(c, "contact", [&] { handler->contactBegin(other); });
    }
}

}  // namespace

void PhysicsState::deliverContacts() {
    // By index and in Box2D's order; handlers never step the world, so none are added.
    const std::vector<ContactLog::Pair>& pairs = contacts_.pairs();
    if (!pairs.empty() && Runtime::current()) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            deliver(pairs[i].a, pairs[i].b);
            deliver(pairs[i].b, pairs[i].a);
        }
    }
    contacts_.clear();
}

void PhysicsState::deliver(ColliderId self, ColliderId other) {
    // Resolved afresh for each side, since an earlier handler may have changed either. The
    // side told must still collide: a character seated by its first contact of the step
    // hears no second one. The other side need only exist: two characters that land on one
    // seat in the same step both get theirs, though the first one's rule closes the seat.
    const ColliderSlot* mine = reportedCollider(self);
    const ColliderSlot* theirs = reportedCollider(other);
    if (!mine || !mine->fixture || !theirs) return;
    GameObject& otherObject = theirs->transform->gameObject();
    GameObject& carrier = mine->transform->gameObject();
    GameObject* bodyObject =
        mine->body >= 0 ? &bodies_[mine->body].transform->gameObject() : nullptr;
    tell(carrier, otherObject);
    if (bodyObject && bodyObject != &carrier && !mine->component->sensor())
        tell(*bodyObject, otherObject);
}

}  // namespace engine
