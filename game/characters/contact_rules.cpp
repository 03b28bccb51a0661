// The contact rules: what a character does when its body begins touching a named object.
// Every rule is tested, in this order, and every rule that matches runs its pattern:
// seat on a slot, join a layer, pass through, or a slide ride.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/render/drawable.h"
#include "game/characters/character.h"
#include "game/state/play_state.h"

namespace game {

using engine::Animator;
using engine::Vec3;

namespace {

constexpr Vec3 kOnSlot{0, 0, 0};
constexpr Vec3 kSeatedScale{0.6f, 0.6f, 0.6f};
constexpr bool kSilent = false, kWithSound = true;

// A seat of `chair`: the touched object's name, the element it is, where the character sits.
struct ChairSeat {
    std::string_view name;
    int element;
    Vec3 at;
    bool showsItem = false;
};

// clang-format off

// "chair1" to "chair7" and "stand", tested before the lift.
constexpr ChairSeat kChairsBeforeLift[] = {
    {"chair1", 0, kOnSlot},
    {"chair2", 1, kOnSlot},
    {"chair3", 2, kOnSlot},
    {"chair4", 3, kOnSlot},
    {"chair5", 4, kOnSlot, true},
    {"chair6", 5, kOnSlot},
    {"chair7", 6, kOnSlot},
    {"stand",  6, kOnSlot},
};

// "chair8" to "chair16" and "Chair15", tested after the lift.
constexpr ChairSeat kChairsAfterLift[] = {
    {"chair8",  7,  kOnSlot},
    {"chair9",  8,  kOnSlot},
    {"chair10", 9,  kOnSlot},
    {"chair11", 10, kOnSlot},
    {"chair12", 11, kOnSlot},
    {"chair13", 12, kOnSlot},
    {"chair14", 13, kOnSlot},
    {"chair15", 14, kOnSlot},
    {"chair16", 15, kOnSlot},
    {"Chair15", 14, {0, -60, 0}},
};

// clang-format on

// The figures drawn by the object and everything below it take on the look of `look`.
void dressFigures(engine::Transform& ride, const engine::FigurePalette& look) {
    for (const auto& component : ride.gameObject().components())
        if (auto* drawable = dynamic_cast<engine::Drawable*>(component.get());
            drawable && drawable->shape.kind == engine::ShapeKind::Figure) {
            engine::ShapeDef shape = drawable->shape;
            shape.palette = look;
            drawable->setShape(std::move(shape));
        }
    for (int i = 0; i < ride.childCount(); ++i) dressFigures(ride.child(i), look);
}

}  // namespace

void Character::contactBegin(engine::GameObject& other) {
    if (gameObject().tag() != "Player") return;  // every rule is for characters only
    const std::string& name = other.name();
    const std::string& tag = other.tag();
    if (name == "side1" && seat(side1, kOnSlot, 0.0f)) tiltSeesaw(+kSeesawTilt, side2);
    if (name == "side2" && seat(side2, kOnSlot, 0.0f)) tiltSeesaw(-kSeesawTilt, side1);
    if (name == "jump" && seat(jumperch, kOnSlot)) useJumper("jumper", kSilent);
    if (name == "mikech" && seat(jumperch, kOnSlot)) useJumper("mike", kWithSound);
    if (name == "swingnch" && seat(swingch, kOnSlot)) startRide(swing, swingsound);
    if (name == "carch" && seat(carch, kOnSlot)) startRide(car, carsound);
    if (name == "hoursech" && seat(horsech, kOnSlot)) startRide(horse, horsesound);
    if (name == "jump1" && seat(jumperch, kOnSlot)) useJumper("jumper", kWithSound);
    if (name == "layer") joinLayer(other);
    if (name == "frame layer") {
        joinLayer(other);
        holdInFrame();
    }
    if (name == "col") toParent();
    for (const ChairSeat& row : kChairsBeforeLift)
        if (name == row.name && seat(chair[row.element], row.at) && row.showsItem)
            item->setActive(true);
    if (name == "lift ch" && seat(liftch, {0, 43, 0})) boardLift();
    for (const ChairSeat& row : kChairsAfterLift)
        if (name == row.name && seat(chair[row.element], row.at) && row.showsItem)
            item->setActive(true);
    if (name == "bedch1" && seat(bedch1, {20, -85, 0}, -2.0f)) blanket1->setActive(true);
    if (name == "bedch2" && seat(bedch2, {22, -72, 0}, -2.0f)) blanket2->setActive(true);
    if (name == "Bedch1" && seat(bedch1, {-67, -21, 0}, -80.0f)) blanket1->setActive(true);
    if (name == "Bedch2" && seat(bedch2, {6, -18, 0}, -80.0f)) blanket2->setActive(true);
    if (name == "layer") joinLayer(other);
    if (name == "layer1") {
        joinLayer(other);
        shrinkToSeat();
    }
    if (tag == "Finish") passThrough(other);
    if (name == "collider") passThrough(other);
    if (tag == "eat") passThrough(other);
    if (tag == "item") passThrough(other);
    if (tag == "Player") passThrough(other);
    if (tag == "col") passThrough(other);
    if (name == "slide") slide(0, {-740, -35, 0}, 3);
    if (name == "slide1") slide(1, {413, 0, 0}, 4.5);
    if (name == "slide2") slide(1, {-904, -211, 0}, 2);
    if (name == "slide3") slide(2, {-2052, -211, 0}, 2);
}

const engine::Ref<engine::GameObject>* Character::seatFor(std::string_view touched) const {
    // The rides and beds of contactBegin, beside the chairs of the tables.
    const std::pair<std::string_view, const engine::Ref<engine::GameObject>*> others[] = {
        {"side1", &side1},      {"side2", &side2},   {"jump", &jumperch},    {"mikech", &jumperch},
        {"swingnch", &swingch}, {"carch", &carch},   {"hoursech", &horsech}, {"jump1", &jumperch},
        {"lift ch", &liftch},   {"bedch1", &bedch1}, {"bedch2", &bedch2},    {"Bedch1", &bedch1},
        {"Bedch2", &bedch2}};
    for (const auto& [name, slot] : others)
        if (touched == name) return slot;
    for (const std::span<const ChairSeat> table : {std::span<const ChairSeat>(kChairsBeforeLift),
                                                   std::span<const ChairSeat>(kChairsAfterLift)})
        for (const ChairSeat& row : table)
            if (touched == row.name && row.element < chair.size()) return &chair[row.element];
    return nullptr;
}

// Seat: the character sits on the slot, frozen. Returns whether the slot now holds just
// this one character; then the slot closes and the caller runs the slot's extra actions.
bool Character::seat(const engine::Ref<engine::GameObject>& slot, Vec3 at,
                     std::optional<float> rotation) {
    engine::Transform& self = transform();
    self.setParent(&slot->transform());
    self.setLocalPosition(at);
    self.setLocalScale(kSeatedScale);
    if (rotation) self.setLocalRotation(*rotation);
    rb->setConstraints(engine::Constraints::FreezeAll);
    ownCollider().setEnabled(false);
    if (slot->transform().childCount() != 1) return false;
    slot->getComponent<engine::BoxCollider2D>().setEnabled(false);
    return true;
}

// Layer: the character moves and is drawn with the object it touched.
void Character::joinLayer(engine::GameObject& layer) {
    transform().setParent(&layer.transform());
}

// Pass through: the two never collide again.
void Character::passThrough(engine::GameObject& other) {
    engine::ignoreCollision(other.getComponent<engine::BoxCollider2D>(), ownCollider());
}

// Slide: the slide's animation shows the ride while the character waits hidden at the
// slide's end; the operation shows it again. The rider on the ride wears this
// character's look. The end is a place among the free characters: one that joined a
// layer in the same step (dropped between the sandbox and a slide) leaves it, or it
// would come out that far from the layer instead, off the screen.
// Down slide `slide` (0 to 2) in its ride, for `seconds`.
void Character::slide(int slide, Vec3 at, double seconds) {
    const engine::Ref<engine::GameObject>& ride = this->*kSlides[slide];
    gameObject().setActive(false);
    ride->setActive(true);
    if (const auto* own = gameObject().findComponent<engine::Image>();
        own && own->shape.kind == engine::ShapeKind::Figure)
        dressFigures(ride->transform(), own->shape.palette);
    toParent();
    transform().setLocalPosition(at);
    invoke(kSlideEnds[slide], seconds);
}

void Character::tiltSeesaw(float tilt, const engine::Ref<engine::GameObject>& otherSide) {
    UpAndDown->transform().setLocalRotation(tilt);
    // Both sides ridden: the animation rocks the beam from now on.
    if (otherSide->transform().childCount() == 1)
        UpAndDown->getComponent<Animator>().setEnabled(true);
}

void Character::useJumper(std::string_view state, bool withSound) {
    jumper->getComponent<Animator>().play(state);
    if (withSound) sound->play();
}

void Character::startRide(const engine::Ref<engine::GameObject>& ride,
                          const engine::Ref<engine::AudioSource>& rideSound) {
    ride->getComponent<Animator>().setEnabled(true);
    rideSound->play();
}

// The lift's one rider travels to the next floor: the arrival there reads this name.
void Character::boardLift() {
    runtime().state<PlayState>().chosenCharacter = gameObject().name();
    engine::logInfo(gameObject().name());
}

void Character::holdInFrame() {
    rb->setConstraints(engine::Constraints::FreezeAll);
    transform().setLocalPosition({26, 55, 0});
    transform().setLocalScale(kSeatedScale);
}

void Character::shrinkToSeat() {
    transform().setLocalScale(kSeatedScale);
}

}  // namespace game
