#include "game/items/held_item.h"

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace game {

using engine::Constraints;

namespace {

// The pointer is converted this far in front of the main camera.
constexpr float kPointerDepth = 100;
// "Moop" and "shempo" lean while they are carried.
constexpr float kTilt = 72;

}  // namespace

void HeldItem::describe(engine::TypeBuilder<HeldItem>& t) {
    t.field("hand", &HeldItem::hand);
    t.field("parent", &HeldItem::parent).field("parent1", &HeldItem::parent1);
    t.field("line", &HeldItem::line).field("fire", &HeldItem::fire);
    t.field("yellow", &HeldItem::yellow).field("red", &HeldItem::red);
    t.field("purple", &HeldItem::purple);
    t.field("rb", &HeldItem::rb);
    t.field("take", &HeldItem::take).field("eat", &HeldItem::eat);
    t.field("music", &HeldItem::music);
    t.field("firework", &HeldItem::firework);
    t.operation("LIneGetFalse", &HeldItem::putOutFire);
    t.operation("botal2GetTrue", &HeldItem::bottleBack);
    std::vector<std::string> carried = {"parent1", "rb"};  // and the sweep of every hand
    for (int i = 0; i < kHands; ++i) carried.push_back("hand[" + std::to_string(i) + "]");
    t.rule({.name = "drag", .fields = std::move(carried)});
    t.rule({.name = "drag start", .fields = {"take"}});
    t.rule({.name = "drag end", .fields = {"parent", "rb"}});
    t.rule({.name = "Moop carried", .ownName = "Moop", .fields = {"eat", "firework[0]"}});
    for (const char* name : {"soap2", "shempo"})
        t.rule({.name = std::string(name) + " carried",
                .ownName = name,
                .fields = {"music", "firework[0]"}});
    describeContactRules(t);
}

void HeldItem::beginDrag(const engine::PointerEvent&) {
    take->play();
    if (named("Moop")) {
        eat->play();
        firework[0]->play();
    }
    if (named("soap2")) {
        music->play();
        firework[0]->play();
    }
    if (named("shempo")) {
        music->play();
        firework[0]->play();
    }
}

void HeldItem::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(runtime(), e.screen, kPointerDepth));
    ownCollider().setEnabled(false);  // a carried item touches nothing
    self.setParent(&parent1->transform());
    ownBody().setGravityScale(0);
    ownBody().setBodyType(engine::BodyType::Dynamic);
    self.setAsLastSibling();
    freezeRotationOnly();
    // The item has already left its hand above, so that hand opens again here.
    for (int i = 0; i < kHands; ++i) {
        engine::GameObject& spot = hand[i].get();
        if (spot.transform().childCount() == 0)
            spot.getComponent<engine::BoxCollider2D>().setEnabled(true);
    }
    if (named("soap2")) self.setLocalRotation(0);
    if (named("shempo")) self.setLocalRotation(kTilt);
    if (named("Moop")) self.setLocalRotation(kTilt);
    if (named("book")) showOwnPicture(true);
}

void HeldItem::endDrag(const engine::PointerEvent&) {
    // The contacts of the next step run the rules for wherever it was let go.
    ownCollider().setEnabled(true);
    transform().setParent(&parent->transform());
    freezeRotationOnly();
    ownBody().setGravityScale(1);  // still dynamic: it falls until something holds it
    if (named("Moop")) {
        eat->stop();
        firework[0]->stop();
        transform().setLocalRotation(0);
    }
    if (named("soap2")) {
        music->stop();
        firework[0]->stop();
        transform().setLocalRotation(0);
    }
    if (named("shempo")) {
        music->stop();
        firework[0]->stop();
        transform().setLocalRotation(0);
    }
}

void HeldItem::putOutFire() {
    fire->setActive(false);
}

// A used bottle comes back to its spot on the shelf, under the layer it was let go in.
void HeldItem::bottleBack() {
    gameObject().setActive(true);
    transform().setLocalPosition(kBottleHome);
}

// The book shows its own picture while carried and its first child's while held.
void HeldItem::showOwnPicture(bool own) {
    const auto pictureOf = [](engine::GameObject& o) -> engine::Image& {
        return o.getComponent<engine::Image>();
    };
    engine::GameObject& self = gameObject();
    if (own) {
        pictureOf(self).setEnabled(true);
        pictureOf(transform().child(0).gameObject()).setEnabled(false);
    } else {
        pictureOf(transform().child(0).gameObject()).setEnabled(true);
        pictureOf(self).setEnabled(false);
    }
}

void HeldItem::hide() {
    gameObject().setActive(false);
}

void HeldItem::freezeRotationOnly() {
    // Each setting replaces the one before: only the rotation stays frozen.
    rb->setConstraints(Constraints::FreezeX);
    rb->setConstraints(Constraints::FreezeRotation);
}

engine::BoxCollider2D& HeldItem::ownCollider() const {
    return gameObject().getComponent<engine::BoxCollider2D>();
}

engine::Rigidbody2D& HeldItem::ownBody() const {
    return gameObject().getComponent<engine::Rigidbody2D>();
}

}  // namespace game
