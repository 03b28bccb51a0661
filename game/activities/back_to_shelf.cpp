/*
 * Brings a tool left lying away from its spot back to it. The spot is noted at the start; each
 * frame then counts how long the tool has lain away, and once that is long enough and it is off
 * the patches, a glide begins that later frames carry on. A drag stops the count and breaks off a
 * glide. During a glide the body is kinematic and the collider off, and settle undoes both, so
 * each way out of a glide has to call it.
 */
#include "game/activities/back_to_shelf.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"

namespace game {

using engine::BoxCollider2D;
using engine::Vec2;
using engine::Vec3;

namespace {

struct Box {
    Vec2 centre, half;
};

// The collider's box in the world; the tools lie upright and the patches are not turned.
Box worldBox(const BoxCollider2D& collider) {
    const engine::Transform& t = collider.gameObject().transform();
    const Vec3 scale = t.lossyScale();
    const Vec2 offset = collider.offset(), size = collider.size();
    // Mirrored objects have a negative scale, and abs keeps the half sizes positive: size 2 by 4
    // at scale (-1, 1.5) gives halves of 1 and 3.
    return {t.position().xy() + Vec2{offset.x * scale.x, offset.y * scale.y},
            Vec2{std::abs(size.x * scale.x), std::abs(size.y * scale.y)} * 0.5f};
}

bool overlap(const Box& a, const Box& b) {
    return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
           std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

// Slow away, slow in: a glide rather than a jump.
float ease(float t) {
    // A quarter of the time covers about 0.16 of the way, half the time exactly half.
    return t * t * (3 - 2 * t);
}

}  // namespace

void BackToShelf::describe(engine::TypeBuilder<BackToShelf>& t) {
    t.field("patches", &BackToShelf::patches);
    t.field("lieFor", &BackToShelf::lieFor).range(0, 600);
    t.field("glideFor", &BackToShelf::glideFor).range(0.05, 10);
}

void BackToShelf::start() {
    home_ = transform().localPosition();
}

void BackToShelf::frame() {
    if (held_) return;
    if (gliding_) {
        glide();
        return;
    }
    if (atHome()) {
        time_ = 0;
        return;
    }
    time_ += deltaTime();
    // The count runs on over a patch, so a tool that has lain there long enough sets off as soon
    // as it is clear.
    if (time_ >= lieFor && !onAPatch()) setOff();
}

void BackToShelf::beginDrag(const engine::PointerEvent&) {
    held_ = true;
    if (gliding_) settle();
    gliding_ = false;
}

void BackToShelf::endDrag(const engine::PointerEvent&) {
    held_ = false;
    time_ = 0;
}

// Nearer its spot than half its own size: still on the shelf.
bool BackToShelf::atHome() const {
    const auto* own = gameObject().findComponent<BoxCollider2D>();
    // Without a collider there is no size to measure by, so the tool counts as home and never sets
    // off.
    if (!own) return true;
    const engine::Transform* parent = transform().parent();
    // home_ is in the parent's space and must become a world point before it is compared with one.
    const Vec3 home = parent ? parent->transformPoint(home_) : home_;
    const Box box = worldBox(*own);
    const Vec2 d = transform().position().xy() - home.xy();
    return d.length() < std::min(box.half.x, box.half.y);
}

bool BackToShelf::onAPatch() const {
    const auto* own = gameObject().findComponent<BoxCollider2D>();
    if (!own) return false;
    // Reaching down by its own height: on a patch, or on another tool lying there.
    Box tool = worldBox(*own);
    // A tool spanning y 8 to 12 has centre 10 and half 2; these two lines make them 8 and 4, so it
    // spans 4 to 12 with its top unmoved.
    tool.centre.y -= tool.half.y;
    tool.half.y *= 2;
    for (const auto& patch : patches)
        if (const BoxCollider2D* p = patch.find(); p && overlap(tool, worldBox(*p))) return true;
    return false;
}

void BackToShelf::setOff() {
    gliding_ = true;
    // time_ measured the lying until now and measures the glide from here.
    time_ = 0;
    from_ = transform().localPosition();
    // Nothing on the way is touched: no patch sown, no character bumped.
    if (auto* collider = gameObject().findComponent<BoxCollider2D>()) collider->setEnabled(false);
    if (auto* body = gameObject().findComponent<engine::Rigidbody2D>()) {
        body->setBodyType(engine::BodyType::Kinematic);
        body->setVelocity({});
    }
}

void BackToShelf::glide() {
    time_ += deltaTime();
    if (time_ < glideFor) {
        transform().setLocalPosition(from_ + (home_ - from_) * ease(time_ / glideFor));
        return;
    }
    // Set outright, since the last eased step stops short of the spot.
    transform().setLocalPosition(home_);
    transform().setLocalRotation(0);
    // Only now, at the spot, does the collider come back on.
    settle();
    gliding_ = false;
    time_ = 0;
}

void BackToShelf::settle() {
    if (auto* body = gameObject().findComponent<engine::Rigidbody2D>()) {
        body->setBodyType(engine::BodyType::Dynamic);
        body->setGravityScale(1);
        body->setVelocity({});
    }
    if (auto* collider = gameObject().findComponent<BoxCollider2D>()) collider->setEnabled(true);
}

}  // namespace game
