/*
 * Moves a character under the finger and runs the grid panel's buttons. Each drag event puts the
 * character back under `Parent` with its collider and gravity off, keeps it within fixed limits
 * and sweeps the slots; endDrag turns collider and gravity on again so that contacts can seat it.
 * The panel is driven by `count`, which returns to 0 whether a button or a drag closes it. Timed
 * calls registered in describe end the slide rides.
 */
#include "game/characters/character.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace game {

using engine::Animator;
using engine::Vec3;

namespace {

// The character's size while it is dragged or free.
constexpr Vec3 kDraggedScale{0.7f, 0.7f, 0.7f};
// The pointer is converted this far in front of the main camera.
constexpr float kPointerDepth = 100;
// Where a dragged character may go, in world units.
constexpr float kLeftmost = -9, kRightmost = 9;
constexpr float kLowest = -3.4f, kHighest = 3.5f;

}  // namespace

void Character::describe(engine::TypeBuilder<Character>& t) {
    t.field("rb", &Character::rb).field("Parent", &Character::Parent);
    t.field("grid", &Character::grid).field("objec", &Character::objec);
    t.field("back", &Character::back);
    t.field("bedch1", &Character::bedch1).field("bedch2", &Character::bedch2);
    t.field("item", &Character::item).field("bg", &Character::bg);
    t.field("blanket1", &Character::blanket1).field("blanket2", &Character::blanket2);
    t.field("liftch", &Character::liftch);
    t.field("jumper", &Character::jumper).field("jumperch", &Character::jumperch);
    t.field("car", &Character::car).field("horse", &Character::horse);
    t.field("swing", &Character::swing);
    t.field("carch", &Character::carch).field("horsech", &Character::horsech);
    t.field("swingch", &Character::swingch);
    t.field("slidech1", &Character::slidech1).field("slidech2", &Character::slidech2);
    t.field("slidech3", &Character::slidech3);
    t.field("side1", &Character::side1).field("side2", &Character::side2);
    t.field("UpAndDown", &Character::UpAndDown);
    t.field("chair", &Character::chair);
    t.field("count", &Character::count).range(0, 1000000);
    t.field("sound", &Character::sound);
    t.field("horsesound", &Character::horsesound).field("carsound", &Character::carsound);
    t.field("swingsound", &Character::swingsound);
    t.field("CLICK", &Character::CLICK);
    t.operation("OnbtnClick", &Character::OnbtnClick);
    // The index ties a timed call to its slide, so kSlideEnds and kSlides must keep the same
    // order.
    for (int i = 0; i < static_cast<int>(kSlideEnds.size()); ++i)
        t.operation(kSlideEnds[i], &Character::endSlide, i);
}

void Character::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(runtime(), e.screen, kPointerDepth));
    // With its box off, the character cannot be seated by that box while the finger still carries
    // it.
    ownCollider().setEnabled(false);
    ownBody().setGravityScale(0);
    toParent();
    // Scale and rotation are local, so they are set only under `Parent`; set earlier they would be
    // relative to the slot.
    self.setLocalScale(kDraggedScale);
    const Vec3 at = self.position();
    // A pointer at x 12, y -5 leaves the character at 9, -3.4, with its depth unchanged.
    self.setPosition(
        {std::clamp(at.x, kLeftmost, kRightmost), std::clamp(at.y, kLowest, kHighest), at.z});
    self.setLocalRotation(0);
    ownBody().setBodyType(engine::BodyType::Dynamic);
    // Held still, it stays under the finger, whatever speed it had when it was caught.
    ownBody().setVelocity({});
    ownBody().setAngularVelocity(0);
    self.setAsLastSibling();
    // Each setting replaces the one before: only the rotation stays frozen.
    rb->setConstraints(engine::Constraints::FreezeX);
    rb->setConstraints(engine::Constraints::FreezeRotation);
    // Resets `count` too, so the next press of "Button" opens the panel again.
    if (objec->activeInHierarchy()) closeGridPanel();
    // Comes after the reparenting, so the slot the character left has already lost this child.
    sweepSlots();
}

void Character::endDrag(const engine::PointerEvent&) {
    // Gravity back on: the character falls onto whatever lies beneath.
    ownCollider().setEnabled(true);
    ownBody().setGravityScale(1);
    toParent();
    transform().setAsLastSibling();
}

void Character::OnbtnClick() {
    const std::string selected = engine::selectedObjectName(runtime());
    if (selected == "Button") {
        // The first press makes this 1 and opens the panel; the second makes it 2, closes the
        // panel and returns it to 0.
        ++count;
        CLICK->play();
        if (count == 1) openGridPanel();
        if (count == 2) closeGridPanel();
    }
    if (selected == "back") {
        hideGridPanel();
        CLICK->play();
        count = 0;
    }
}

// Back at the slide's end, in front of whoever stands there.
void Character::endSlide(int slide) {
    gameObject().setActive(true);
    transform().setAsLastSibling();
    (this->*kSlides[slide])->setActive(false);
}

void Character::openGridPanel() {
    back->setActive(true);
    grid->getComponent<Animator>().play("grid1");
    bg->getComponent<Animator>().play("bg1");
    objec->setActive(true);
}

// Leaves `count` alone: both callers must set it to 0, or the next press would not open the panel.
void Character::hideGridPanel() {
    back->setActive(false);
    grid->getComponent<Animator>().play("grid2");
    bg->getComponent<Animator>().play("bg2");
    objec->setActive(false);
}

void Character::closeGridPanel() {
    hideGridPanel();
    count = 0;
}

void Character::toParent() {
    transform().setParent(&Parent->transform());
}

engine::BoxCollider2D& Character::ownCollider() const {
    return gameObject().getComponent<engine::BoxCollider2D>();
}

engine::Rigidbody2D& Character::ownBody() const {
    return gameObject().getComponent<engine::Rigidbody2D>();
}

}  // namespace game
