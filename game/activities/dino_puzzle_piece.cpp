#include "game/activities/dino_puzzle_piece.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace game {

using engine::Constraints;
using engine::GameObject;

namespace {

// The pointer is converted this far in front of the main camera.
constexpr float kPointerDepth = 100;
// The hammer's answer: the board comes back, then the bang's look goes.
constexpr double kBoardBackAfter = 2, kBangFor = 1;

// Each bone fills only the outline of its own number.
constexpr std::array<std::string_view, 12> kBones = {"puzzle1", "puzzle2",  "puzzle3",  "puzzle4",
                                                     "puzzle5", "puzzle6",  "puzzle7",  "puzzle8",
                                                     "puzzle9", "puzzle10", "puzzle11", "puzzle12"};

}  // namespace

void DinoPuzzlePiece::describe(engine::TypeBuilder<DinoPuzzlePiece>& t) {
    t.field("parent", &DinoPuzzlePiece::parent).field("parent1", &DinoPuzzlePiece::parent1);
    t.field("lock1", &DinoPuzzlePiece::lock1).field("lock2", &DinoPuzzlePiece::lock2);
    t.field("lock3", &DinoPuzzlePiece::lock3).field("layer", &DinoPuzzlePiece::layer);
    t.field("rb", &DinoPuzzlePiece::rb);
    t.operation("LayerGetTrue", &DinoPuzzlePiece::boardBack);
    t.operation("HammerGetFalse", &DinoPuzzlePiece::bangOver);
}

void DinoPuzzlePiece::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(runtime(), e.screen, kPointerDepth));
    self.setParent(&parent1->transform());
    ownBody().setGravityScale(0);
    ownBody().setBodyType(engine::BodyType::Dynamic);
    self.setAsLastSibling();
    freeRotationOnly();
    // Out of its socket, the round piece takes its two lights along.
    if (gameObject().name() == "round") {
        lock1->setActive(false);
        lock2->setActive(false);
    }
}

void DinoPuzzlePiece::endDrag(const engine::PointerEvent&) {
    gameObject().getComponent<engine::BoxCollider2D>().setEnabled(true);
    transform().setParent(&parent->transform());
    freeRotationOnly();
    ownBody().setGravityScale(1);  // it falls onto what lies beneath
}

void DinoPuzzlePiece::contactBegin(GameObject& other) {
    const std::string& own = gameObject().name();
    const std::string& name = other.name();
    const bool player = gameObject().tag() == "Player";
    if (player && name == "Player") ignore(other);
    if (player && other.tag() == "chair") ignore(other);
    if (player && other.tag() == "Player") ignore(other);
    if (player && name == "layer") ignore(other);
    if (player && name == "collider") restOn(other);
    if (own == "lock1" && name == "layer") placeLock(lock1);
    if (own == "lock2" && name == "layer") placeLock(lock2);
    if (own == "lock3" && name == "layer") placeLock(lock3);
    if (own == "round" && name == "round1") snapIntoSocket(other);
    if (own == "board item" && name == "stand") {
        gameObject().setActive(false);
        layer->setActive(true);
    }
    for (std::string_view bone : kBones)
        if (own == bone && name == bone) fillOutline(other);
    if (own == "hammer" && name == "hammer") crack(other);
}

// Shows the board again; a second later the bang's look goes.
void DinoPuzzlePiece::boardBack() {
    layer->setActive(true);
    invoke("HammerGetFalse", kBangFor);
}

void DinoPuzzlePiece::bangOver() {
    lock1->setActive(false);
}

void DinoPuzzlePiece::ignore(GameObject& other) {
    engine::ignoreCollision(other.getComponent<engine::BoxCollider2D>(),
                            gameObject().getComponent<engine::BoxCollider2D>());
}

// Rests on the other body and moves with it until the next drag.
void DinoPuzzlePiece::restOn(GameObject& other) {
    transform().setParent(&other.transform());
    ownBody().setBodyType(engine::BodyType::Kinematic);
    rb->setConstraints(Constraints::FreezeAll);
}

// The piece goes into the board; with all three in, the board goes.
void DinoPuzzlePiece::placeLock(const engine::Ref<GameObject>& placed) {
    gameObject().setActive(false);
    placed->setActive(true);
    if (lock1->activeInHierarchy() && lock2->activeInHierarchy() && lock3->activeInHierarchy())
        layer->setActive(false);
}

void DinoPuzzlePiece::snapIntoSocket(GameObject& socket) {
    engine::Transform& self = transform();
    self.setParent(&socket.transform());
    self.setLocalPosition({0, 0, 0});
    ownBody().setGravityScale(0);
    ownBody().setBodyType(engine::BodyType::Kinematic);
    rb->setConstraints(Constraints::FreezeAll);
    lock1->setActive(true);
    lock2->setActive(true);
}

void DinoPuzzlePiece::fillOutline(GameObject& outline) {
    gameObject().setActive(false);
    outline.getComponent<engine::Image>().setEnabled(true);
}

// The target breaks at once; the board comes back two seconds later.
void DinoPuzzlePiece::crack(GameObject& target) {
    gameObject().setActive(false);
    lock1->setActive(true);
    target.setActive(false);
    invoke("LayerGetTrue", kBoardBackAfter);
}

// Each setting replaces the one before: only the rotation stays frozen.
void DinoPuzzlePiece::freeRotationOnly() {
    rb->setConstraints(Constraints::FreezeX);
    rb->setConstraints(Constraints::FreezeRotation);
}

engine::Rigidbody2D& DinoPuzzlePiece::ownBody() const {
    return gameObject().getComponent<engine::Rigidbody2D>();
}

}  // namespace game
