// The contact rules of a hand-held item: every test runs, in this order, and every test
// that matches runs its actions. Ignoring, the hands, the book in a hand, resting places,
// the counter, the stove, then the targets table.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/render/drawable.h"
#include "game/items/held_item.h"

namespace game {

using engine::GameObject;
using Answer = HeldItem::Answer;

namespace {

// clang-format off

// The hand spots, element i of `hand` first.
constexpr std::array<std::string_view, HeldItem::kHands> kHandSpots = {
    "handcol1",  "handcol2",  "handcol3",  "handcol4",  "handcol5",  "handcol6",
    "handcol7",  "handcol8",  "handcol9",  "handcol10", "handcol11", "handcol12",
    "handcol13", "handcol14", "handcol15", "handcol16", "handcol17", "handcol18",
    "handcol19", "handcol20", "handcol21", "handcol22", "handcol23", "handcol24",
    "handcol25", "handcol26", "handcol27", "handcol28", "handcol29", "handcol30",
    "handcol31", "handcol32", "handcol33", "handcol34", "handcol35", "handcol36",
};

// A target: the item's name, the name of the body it lands on, and the answer. Bottles
// name their colour field, puzzle pieces the `firework` element of their burst.
struct Target {
    std::string_view item;
    std::string_view body;
    Answer answer;
    // Only a Puzzle answer plays this element; the other answers play element 0 or no burst,
    // whatever stands here.
    int emitter = 0;
    // A pointer to member, so one constant table serves every item: this->*colour finds the field
    // in the item at hand. A Bottle row must set it, because that answer follows it without
    // testing for null.
    engine::Ref<GameObject> HeldItem::*colour = nullptr;
};

// No item name appears in two rows, so one contact gets at most one answer. A body may serve
// several items, as "meat-collider" does for "meat1" and "meat2".
constexpr Target kTargets[] = {
    {"one",          "one-collider",     Answer::UsedUpWithLine},
    {"for",          "for-collider",     Answer::UsedUpWithFire},
    {"meat1",        "meat-collider",    Answer::UsedUpWithFire},
    {"meat2",        "meat-collider",    Answer::UsedUpWithFire},
    {"disply2",      "display-collider", Answer::UsedUpWithFire},
    {"ch1",          "ch-collider",      Answer::UsedUpQuietly},
    {"ch2",          "ch-collider",      Answer::UsedUpQuietly},
    {"ch3",          "ch-collider",      Answer::UsedUpQuietly},
    {"ch4",          "ch-collider",      Answer::UsedUpQuietly},
    {"M1",           "M1-collider",      Answer::UsedUpWithLine},
    {"M2",           "M2-collider",      Answer::UsedUpWithLine},
    {"M3",           "M3-collider",      Answer::UsedUpWithLine},
    {"M4",           "M4-collider",      Answer::UsedUpWithLine},
    {"M5",           "M5-collider",      Answer::UsedUpWithLine},
    {"M6",           "M6-collider",      Answer::UsedUpWithLine},
    {"M7",           "M7-collider",      Answer::UsedUpWithLine},
    {"M8",           "M8-collider",      Answer::UsedUpWithLine},
    {"M9",           "M9-collider",      Answer::UsedUpWithLine},
    {"M10",          "M10-collider",     Answer::UsedUpWithLine},
    {"soap2",        "plate-collider",   Answer::SoapOnPlate},
    {"red-botal",    "botal-collider",   Answer::Bottle, 0, &HeldItem::red},
    {"purpal-botal", "botal-collider",   Answer::Bottle, 0, &HeldItem::purple},
    {"yellow-botal", "botal-collider",   Answer::Bottle, 0, &HeldItem::yellow},
    {"stiker1",      "stiker1-collider", Answer::UsedUpWithLine},
    {"stiker2 ",     "stiker2-collider", Answer::UsedUpWithLine},
    {"stiker3",      "stiker3-collider", Answer::UsedUpWithLine},
    {"stiker4",      "stiker4-collider", Answer::UsedUpWithLine},
    {"pz3",          "pz3-collider",     Answer::UsedUpWithLine},
    {"pz4",          "pz4-collider",     Answer::UsedUpWithLine},
    {"puzzle1",      "puzzle1",          Answer::Puzzle, 0},
    {"puzzle2",      "puzzle2",          Answer::Puzzle, 1},
    {"puzzle3",      "puzzle3",          Answer::Puzzle, 2},
    {"puzzle4",      "puzzle4",          Answer::Puzzle, 3},
    {"puzzle5",      "puzzle5",          Answer::Puzzle, 4},
    {"puzzle6",      "puzzle6",          Answer::Puzzle, 5},
    {"puzzle7",      "puzzle7",          Answer::Puzzle, 6},
};

// clang-format on

// How long the fire burns after the counter and after the stove.
constexpr double kCounterFire = 1;
constexpr double kStoveFire = 10;
// A used bottle is back on its shelf this much later.
constexpr double kBottleBack = 3;

// Must name the same field that the bottle's answer switches on. Whatever is neither red nor
// purple counts as yellow, so a fourth colour would need its own line here.
const char* colourField(engine::Ref<GameObject> HeldItem::*colour) {
    if (colour == &HeldItem::red) return "red";
    if (colour == &HeldItem::purple) return "purple";
    return "yellow";
}

// The fields an answer uses, in the order it uses them.
std::vector<std::string> answerFields(const Target& target) {
    // Rows without an emitter keep 0 and give "firework[0]", the element their answers play; the
    // row of "puzzle4" has 3 and gives "firework[3]".
    const std::string burst = "firework[" + std::to_string(target.emitter) + "]";
    switch (target.answer) {
        case Answer::UsedUpWithLine:
            return {"line", burst, "eat"};
        case Answer::UsedUpWithFire:
            return {"fire", burst, "eat"};
        case Answer::UsedUpQuietly:
            return {"line", "eat"};
        case Answer::SoapOnPlate:
            return {"line", "fire", burst};
        case Answer::Bottle:
            return {colourField(target.colour), burst, "line", "eat"};
        case Answer::Puzzle:
            return {burst, "eat"};
    }
    // Not reached for the listed answers, each of which returns above.
    return {};
}

}  // namespace

bool HeldItem::handSpot(std::string_view name) {
    // Whole names are compared, so "handcol1" does not match "handcol12", and "handcol37" is no
    // hand spot.
    for (std::string_view spot : kHandSpots)
        if (name == spot) return true;
    return false;
}

// Only describes the rules; contactBegin carries them out. A condition or field changed there has
// to be changed here as well.
void HeldItem::describeContactRules(engine::TypeBuilder<HeldItem>& t) {
    // Two rules for each hand, like the two loops in contactBegin: for i = 11 both test
    // "handcol12" and use "hand[11]".
    for (int i = 0; i < kHands; ++i) {
        const std::string spot(kHandSpots[i]);
        const std::string element = "hand[" + std::to_string(i) + "]";
        t.rule({.name = spot,
                .ownTag = "Player",
                .otherName = spot,
                .fields = {element, "rb", "take"}});
        t.rule({.name = "book in " + spot,
                .ownName = "book",
                .otherName = spot,
                .fields = {element, "rb", "take"}});
    }
    t.rule({.name = "collider", .ownTag = "Player", .otherName = "collider", .fields = {"rb"}});
    // The fire goes out by the timed call the counter and the stove make.
    t.rule({.name = "counter",
            .ownTag = "Player",
            .otherName = "counter",
            .fields = {"line", "fire"}});
    t.rule({.name = "stove", .ownName = "food", .otherName = "stove", .fields = {"line", "fire"}});
    // contactBegin walks this same table, so a new row with an existing answer is both described
    // and carried out without more code.
    for (const Target& target : kTargets)
        t.rule({.name = std::string(target.item) + " on " + std::string(target.body),
                .ownName = std::string(target.item),
                .otherName = std::string(target.body),
                .fields = answerFields(target)});
}

void HeldItem::contactBegin(GameObject& other) {
    const std::string& myName = gameObject().name();
    const bool player = gameObject().tag() == "Player";
    const std::string& name = other.name();
    const std::string& tag = other.tag();
    // None of these four tests returns, so an object that is ignored here still goes through every
    // later test for the same contact.
    if (player && name == "item") ignore(other);
    if (player && tag == "chair") ignore(other);
    if (player && tag == "Player") ignore(other);
    if (player && name == "layer") ignore(other);
    // The index of the matching name is also the index into hand, so the bound list must keep the
    // order of kHandSpots.
    for (int i = 0; i < kHands; ++i)
        if (player && name == kHandSpots[i]) placeInHand(i, false);
    // Goes by the book's name, whatever its tag. A book tagged "Player" was already placed by the
    // loop above; this pass places it again in the same hand and also switches its picture.
    for (int i = 0; i < kHands; ++i)
        if (myName == "book" && name == kHandSpots[i]) placeInHand(i, true);
    if (player && name == "collider") rest(other);
    // The item itself is neither hidden nor held here. The line appears, and putOutFire runs one
    // second later.
    if (player && name == "counter") {
        line->setActive(true);
        invoke("LIneGetFalse", kCounterFire);
    }
    // Goes by the item's name, not its tag. The fire shown here is put out 10 seconds later by a
    // timed call made when the item is already hidden.
    if (myName == "food" && name == "stove") {
        line->setActive(true);
        hide();
        fire->setActive(true);
        invoke("LIneGetFalse", kStoveFire);
    }
    for (const Target& target : kTargets)
        if (myName == target.item && name == target.body)
            answer(target.answer, other, target.emitter, target.colour);
}

// Acts on one pair of box colliders, this item's and the other object's. Neither is disabled here,
// so the item can still touch hands and targets.
void HeldItem::ignore(GameObject& other) {
    engine::ignoreCollision(ownCollider(), other.getComponent<engine::BoxCollider2D>());
}

// Into the hand, at its centre, held still; the hand closes when this is all it holds.
void HeldItem::placeInHand(int element, bool book) {
    GameObject& spot = hand[element].get();
    // The parent has to change first: the position set next is local, so zero means the centre of
    // the hand only once the hand is the parent.
    transform().setParent(&spot.transform());
    transform().setLocalPosition({0, 0, 0});
    if (book) showOwnPicture(false);
    // Gravity, which endDrag turned on, does not move a kinematic body. The next drag makes it
    // dynamic again and leaves only the rotation frozen.
    ownBody().setBodyType(engine::BodyType::Kinematic);
    rb->setConstraints(engine::Constraints::FreezeAll);
    // The count includes this item, which is already a child. An empty hand now counts 1, so it
    // closes and the sound plays; a hand that held something counts 2 or more, and the item stays
    // in it without closing it or making a sound.
    if (spot.transform().childCount() != 1) return;
    // Opened again by the drag of any item, once this hand has no child left.
    spot.getComponent<engine::BoxCollider2D>().setEnabled(false);
    take->play();
}

// Stays where it touched the resting place, and moves with it.
void HeldItem::rest(GameObject& on) {
    transform().setParent(&on.transform());
    // Without this the item would go on falling after it was let go. The resting place is not
    // closed, so it can take more items.
    ownBody().setBodyType(engine::BodyType::Kinematic);
    rb->setConstraints(engine::Constraints::FreezeAll);
}

void HeldItem::answer(Answer answer, GameObject& target, int emitter,
                      engine::Ref<GameObject> HeldItem::*colour) {
    switch (answer) {
        case Answer::UsedUpWithLine:
            hide();
            line->setActive(true);
            firework[0]->play();
            eat->play();
            return;
        // Unlike the stove rule, no timed call follows, so this answer does not put the fire out
        // by itself.
        case Answer::UsedUpWithFire:
            hide();
            fire->setActive(true);
            firework[0]->play();
            eat->play();
            return;
        case Answer::UsedUpQuietly:
            hide();
            line->setActive(true);
            eat->play();
            return;
        // The only answer that does not hide the item, and the only one that turns the fire off.
        case Answer::SoapOnPlate:  // the soap stays on the plate
            line->setActive(true);
            fire->setActive(false);
            firework[0]->play();
            return;
        // The colour shown is the one the table row points to, so the three bottles share this
        // code and the body "botal-collider".
        case Answer::Bottle:
            hide();
            (this->*colour)->setActive(true);
            firework[0]->play();
            line->setActive(true);
            eat->play();
            // Three seconds later bottleBack undoes the hide above and sets the bottle's local
            // position to kBottleHome.
            invoke("botal2GetTrue", kBottleBack);
            return;
        // The piece disappears and the picture on the body it landed on is switched on instead, so
        // that body needs an Image. The burst differs by piece: "puzzle7" plays firework[6].
        case Answer::Puzzle:
            hide();
            target.getComponent<engine::Image>().setEnabled(true);
            firework[emitter]->play();
            eat->play();
            return;
    }
}

}  // namespace game
