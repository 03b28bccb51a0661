#include "game/items/item_in_hand.h"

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

void ItemInHand1::describe(engine::TypeBuilder<ItemInHand1>& t) {
    t.field("hand", &ItemInHand1::hand);
    t.field("parent", &ItemInHand1::parent).field("parent1", &ItemInHand1::parent1);
    t.field("line", &ItemInHand1::line).field("fire", &ItemInHand1::fire);
    t.field("yellow", &ItemInHand1::yellow).field("red", &ItemInHand1::red);
    t.field("purple", &ItemInHand1::purple);
    t.field("rb", &ItemInHand1::rb);
    t.field("take", &ItemInHand1::take).field("eat", &ItemInHand1::eat);
    t.field("music", &ItemInHand1::music);
    t.field("firework", &ItemInHand1::firework);
    t.operation("LIneGetFalse", &ItemInHand1::LIneGetFalse);
    t.operation("botal2GetTrue", &ItemInHand1::botal2GetTrue);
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

void ItemInHand1::beginDrag(const engine::PointerEvent&) {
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

void ItemInHand1::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(e.screen, kPointerDepth));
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

void ItemInHand1::endDrag(const engine::PointerEvent&) {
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

void ItemInHand1::LIneGetFalse() {
    fire->setActive(false);
}

// A used bottle comes back to its spot on the shelf, under the layer it was let go in.
void ItemInHand1::botal2GetTrue() {
    gameObject().setActive(true);
    transform().setLocalPosition(kBottleHome);
}

// The book shows its own picture while carried and its first child's while held.
void ItemInHand1::showOwnPicture(bool own) {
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

void ItemInHand1::hide() {
    gameObject().setActive(false);
}

void ItemInHand1::freezeRotationOnly() {
    // Each setting replaces the one before: only the rotation stays frozen.
    rb->setConstraints(Constraints::FreezeX);
    rb->setConstraints(Constraints::FreezeRotation);
}

engine::BoxCollider2D& ItemInHand1::ownCollider() const {
    return gameObject().getComponent<engine::BoxCollider2D>();
}

engine::Rigidbody2D& ItemInHand1::ownBody() const {
    return gameObject().getComponent<engine::Rigidbody2D>();
}

}  // namespace game
