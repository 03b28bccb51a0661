#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Box2D cannot weigh a box of no area; a collider scaled to nothing takes no part.
constexpr float kSmallestHalf = 1e-3f;
bool usable(const BoxShape& box) {
    return box.half.x > kSmallestHalf && box.half.y > kSmallestHalf;
}

Vec3 turned(Vec3 v, float degrees) {
    return degrees == 0 ? v : rotateZ(v, degrees);
}

// The Rigidbody2D on the object or the nearest parent with one.
Rigidbody2D* carrierOf(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->parent())
        if (auto* rb = t->gameObject().findComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

}  // namespace

int PhysicsState::colliderSlot(BoxCollider2D& collider) {
    if (collider.slot_.value.valid()) return collider.slot_.value.index;
    const int index = takeSlot(colliders_, freeColliders_);
    ColliderSlot& c = colliders_[index];
    c.component = &collider;
    c.transform = &collider.transform();
    collider.slot_.value = {index};
    return index;
}

ColliderId PhysicsState::idOf(int index) const {
    return makeColliderId(index, colliders_[index].generation);
}

ColliderSlot* PhysicsState::reportedCollider(ColliderId id) {
    const int index = slotOf(id);
    if (index >= static_cast<int>(colliders_.size())) return nullptr;
    ColliderSlot& c = colliders_[index];
    return c.generation == generationOf(id) && c.transform ? &c : nullptr;
}

void PhysicsState::enableCollider(BoxCollider2D& collider) {
    walkNeeded_ = true;
    const int index = colliderSlot(collider);
    colliders_[index].live = true;
    buildCollider(index);
}

void PhysicsState::disableCollider(BoxCollider2D& collider) {
    walkNeeded_ = true;
    // Dropping the fixture ends its contacts; enabling it again begins them anew.
    if (!collider.slot_.value.valid()) return;
    ColliderSlot& c = colliders_[collider.slot_.value.index];
    c.live = false;
    contacts_.forget(idOf(collider.slot_.value.index));
    dropFixture(c);
}

void PhysicsState::destroyCollider(BoxCollider2D& collider) {
    walkNeeded_ = true;
    if (!collider.slot_.value.valid()) return;
    const int index = collider.slot_.value.index;
    dropFixture(colliders_[index]);
    filter_.forget(idOf(index));
    contacts_.forget(idOf(index));
    const std::uint32_t next = colliders_[index].generation + 1;
    colliders_[index] = {};
    colliders_[index].generation = next;
    freeColliders_.push_back(index);
    collider.slot_.value = {};
}

void PhysicsState::ignore(BoxCollider2D& a, BoxCollider2D& b, bool ignore) {
    walkNeeded_ = true;
    const int ia = colliderSlot(a);
    const int ib = colliderSlot(b);
    filter_.set(idOf(ia), idOf(ib), ignore);
    contacts_.forget(idOf(ia), idOf(ib));  // let collide again, they begin anew
    // Refiltering ends a contact between them at the next step; touching the body makes
    // Box2D look for a pair let collide again at the next step, not one later. Awake, a
    // body resting on the other falls through, and a renewed contact begins.
    for (int index : {ia, ib}) {
        b2Fixture* f = colliders_[index].fixture;
        if (!f) continue;
        f->Refilter();
        b2Body* on = f->GetBody();
        if (!ignore) on->SetTransform(on->GetPosition(), on->GetAngle());
        on->SetAwake(true);
    }
}

void PhysicsState::dropFixture(ColliderSlot& c) {
    if (c.fixture) {
        c.fixture->GetBody()->DestroyFixture(c.fixture);
        c.fixture = nullptr;
        fixturesChanged_ = true;
        if (c.body >= 0) refreshMass(bodies_[c.body]);
    }
    if (c.staticBody) {
        world_.DestroyBody(c.staticBody);
        c.staticBody = nullptr;
    }
    c.body = -1;
}

void PhysicsState::buildCollider(int index) {
    {
        const CarriedTouches carry(contacts_);  // a fixture made again touches what it did
        dropFixture(colliders_[index]);
    }
    ColliderSlot& c = colliders_[index];
    if (!c.live) return;
    Rigidbody2D* carrier = carrierOf(*c.transform);
    c.body = carrier ? ensureBody(*carrier) : -1;
    c.stale = false;
    c.parent = c.transform->parent();
    c.box = shapeOf(c).value();  // the carrier was just found, so its frame is reachable
    if (!usable(c.box)) return;

    b2Body* on = nullptr;
    if (c.body >= 0) {
        on = bodies_[c.body].body;
    } else {
        c.staticPose = poseOf(*c.transform);
        b2BodyDef def;
        def.position = {c.staticPose.x, c.staticPose.y};
        def.angle = c.staticPose.rotation * kRadiansPerDegree;
        on = c.staticBody = world_.CreateBody(&def);
    }
    b2PolygonShape shape;
    shape.SetAsBox(c.box.half.x, c.box.half.y, c.box.center, c.box.angle);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = c.component->sensor_;
    def.density = def.isSensor ? 0.0f : 1.0f;
    def.filter.categoryBits = static_cast<std::uint16_t>(c.component->category_);
    def.filter.maskBits = static_cast<std::uint16_t>(c.component->collidesWith_);
    def.userData.pointer = idOf(index);
    c.fixture = on->CreateFixture(&def);
    fixturesChanged_ = true;
    if (c.body >= 0) refreshMass(bodies_[c.body]);
}

bool PhysicsState::resolveCarrier(int index) {
    ColliderSlot& c = colliders_[index];
    c.stale = false;
    c.parent = c.transform->parent();
    Rigidbody2D* carrier = carrierOf(*c.transform);
    const int body = carrier ? ensureBody(*carrier) : -1;
    if (body == c.body && (c.fixture || !usable(c.box))) return false;
    buildCollider(index);
    return true;
}

std::optional<BoxShape> PhysicsState::shapeOf(const ColliderSlot& c) const {
    // From local values up to the carrying body's object, not from world poses: those
    // change a little with every step, and the shape must not.
    const Transform* frame = c.body >= 0 ? bodies_[c.body].transform : c.transform;
    Vec3 origin{};
    float turn = 0;
    for (const Transform* t = c.transform; t != frame; t = t->parent()) {
        if (!t) return std::nullopt;  // moved out from under its body
        origin = t->localPosition() + turned(scaled(origin, t->localScale()), t->localRotation());
        turn += t->localRotation();
    }
    const Vec3 scale = c.transform->lossyScale();
    const Vec3 size = scaled(c.component->size_, scale);
    const Vec3 center =
        scaled(origin, frame->lossyScale()) + turned(scaled(c.component->offset_, scale), turn);
    BoxShape box;
    box.center = {center.x, center.y};
    box.half = {0.5f * std::abs(size.x), 0.5f * std::abs(size.y)};
    box.angle = turn * kRadiansPerDegree;
    return box;
}

void PhysicsState::syncCollider(int index) {
    ColliderSlot& c = colliders_[index];
    if (!c.live) return;
    const bool reparented = c.body < 0 && c.transform->parent() != c.parent;
    if (!c.stale && !reparented && !c.transform->moved() && !c.component->changed_) return;
    c.component->changed_ = false;
    if ((c.stale || reparented) && resolveCarrier(index)) return;
    const std::optional<BoxShape> box = shapeOf(c);
    if (!box) {
        buildCollider(index);
        return;
    }
    if (*box != c.box) reshape(index, *box);
    if (!c.staticBody) return;
    const Pose now = poseOf(*c.transform);
    if (now == c.staticPose) return;
    c.staticBody->SetTransform({now.x, now.y}, now.rotation * kRadiansPerDegree);
    c.staticPose = now;
}

void PhysicsState::reshape(int index, const BoxShape& box) {
    ColliderSlot& c = colliders_[index];
    if (!c.fixture || !usable(box)) {
        buildCollider(index);
        return;
    }
    // In place, so contacts that go on touching stay begun (a wobbling toy on a shelf).
    static_cast<b2PolygonShape*>(c.fixture->GetShape())
        ->SetAsBox(box.half.x, box.half.y, box.center, box.angle);
    c.box = box;
    if (c.body >= 0) refreshMass(bodies_[c.body]);
    b2Body* on = c.fixture->GetBody();
    on->SetTransform(on->GetPosition(), on->GetAngle());  // refits its broad-phase box
    on->SetAwake(true);  // asleep, it would not touch what the box now reaches
}

}  // namespace engine
