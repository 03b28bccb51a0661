#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/events.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

using Pairs = std::vector<ContactLog::Pair>;

bool take(Pairs& pairs, const ContactLog::Pair& pair) {
    const auto it = std::find(pairs.begin(), pairs.end(), pair);
    if (it == pairs.end()) return false;
    pairs.erase(it);
    return true;
}

void forgetIn(Pairs& pairs, ColliderId id) {
    std::erase_if(pairs, [id](const ContactLog::Pair& p) { return p.a == id || p.b == id; });
}

}  // namespace

void ContactLog::BeginContact(b2Contact* contact) {
    const ColliderId a = colliderIdOf(contact->GetFixtureA());
    const ColliderId b = colliderIdOf(contact->GetFixtureB());
    if (take(carried_, ordered(a, b))) {
        quiet_.push_back(ordered(a, b));  // the touch that went on through the rebuild
        return;
    }
    pairs_.push_back({a, b});
}

void ContactLog::EndContact(b2Contact* contact) {
    const Pair pair =
        ordered(colliderIdOf(contact->GetFixtureA()), colliderIdOf(contact->GetFixtureB()));
    take(quiet_, pair);
    if (carrying_ && std::find(carried_.begin(), carried_.end(), pair) == carried_.end())
        carried_.push_back(pair);
}

void ContactLog::forget(ColliderId id) {
    forgetIn(carried_, id);
    forgetIn(quiet_, id);
}

void ContactLog::forget(ColliderId a, ColliderId b) {
    take(carried_, ordered(a, b));
    take(quiet_, ordered(a, b));
}

void ContactLog::announce(ColliderId id) {
    forgetIn(carried_, id);
    std::erase_if(quiet_, [&](const Pair& p) {
        if (p.a != id && p.b != id) return false;
        pairs_.push_back(p);
        return true;
    });
}

// Box2D's own rule, written out here so the common case costs no call into the library.
bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0) {
        if (fa.groupIndex < 0) return false;
    } else if ((fa.maskBits & fb.categoryBits) == 0 || (fa.categoryBits & fb.maskBits) == 0) {
        return false;
    }
    if (ignored_.empty()) return true;
    return !std::binary_search(ignored_.begin(), ignored_.end(),
                               ordered(colliderIdOf(a), colliderIdOf(b)));
}

// Kept sorted: a scene may ignore a thousand pairs, and new pairs are checked mid-step.
void CollisionFilter::set(ColliderId a, ColliderId b, bool ignore) {
    const auto pair = ordered(a, b);
    const auto it = std::lower_bound(ignored_.begin(), ignored_.end(), pair);
    const bool found = it != ignored_.end() && *it == pair;
    if (ignore && !found) ignored_.insert(it, pair);
    if (!ignore && found) ignored_.erase(it);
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
    Runtime& runtime = object.runtime();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (object.destroyed() || !object.activeInHierarchy() || other.destroyed()) return;
        Component& c = *object.components()[i];
        if (auto* handler = dynamic_cast<ContactHandler*>(&c))
            runtime.guard(c, "contact", [&] { handler->contactBegin(other); });
    }
}

}  // namespace

void PhysicsState::dropEndedCarries() {
    // A carried touch lasts while its two boxes overlap: Box2D makes no contact between a
    // kinematic body and a static box, so a piece resting in its socket keeps it until
    // it is dynamic again, and one moved away before its contact came back loses it.
    if (contacts_.carried().empty()) return;
    contacts_.keepCarried([this](const ContactLog::Pair& p) {
        const ColliderSlot* a = reportedCollider(p.a);
        const ColliderSlot* b = reportedCollider(p.b);
        if (!a || !b || !a->fixture || !b->fixture) return false;
        const b2Body* on = a->fixture->GetBody();
        const b2Body* other = b->fixture->GetBody();
        return on->IsEnabled() && other->IsEnabled() &&
               b2TestOverlap(a->fixture->GetShape(), 0, b->fixture->GetShape(), 0,
                             on->GetTransform(), other->GetTransform());
    });
}

void PhysicsState::letGo(const Transform& transform) {
    walkNeeded_ = true;
    const Rigidbody2D* carrier = nullptr;
    for (const Transform* t = &transform; t && !carrier; t = t->parent())
        carrier = t->gameObject().findComponent<Rigidbody2D>();
    const int body = carrier && carrier->slot_.value.valid() ? carrier->slot_.value.index : -1;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderSlot& c = colliders_[i];
        if (c.live && (body >= 0 ? c.body == body : c.transform == &transform))
            contacts_.announce(idOf(static_cast<int>(i)));
    }
}

void PhysicsState::deliverContacts() {
    // By index and in Box2D's order; handlers never step the world, so none are added.
    const std::vector<ContactLog::Pair>& pairs = contacts_.pairs();
    if (!pairs.empty()) {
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
