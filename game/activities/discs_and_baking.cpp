/*
 * Moves a dragged item with the pointer, puts it back at a fixed spot on release, and turns
 * contacts between named objects into what is shown. The same handlers run for each item, so they
 * compare the object's own name before acting. Placing a disc swaps a shelf object for its
 * counterpart in the stand, and the button undoes that. Baking keeps its state in whether the
 * mixture is active: flour on the plate shows it, and filling a shape needs it and uses it up.
 */
#include "game/activities/discs_and_baking.h"

#include <array>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace game {
namespace {

constexpr float kPointerDepth = 100;
// Opposite signs lean the flour and the plate opposite ways; endDrag sets both back to 0.
constexpr float kFlourTilt = -80;
constexpr float kPlateTilt = 80;

// Local positions in the items' parent.
constexpr std::array<engine::Vec3, 4> kDiscHomes{
    {{-36, 65, 0}, {-38, -21, 0}, {-31, -121, 0}, {-34, 155, 0}}};
constexpr engine::Vec3 kFlourHome{-129, 87, 0};
constexpr engine::Vec3 kPlateHome{143, 100, 0};

// Same order as kDiscHomes: entry 1, "cd2", goes home to (-38, -21).
constexpr std::array<const char*, 4> kDiscs{"cd1", "cd2", "cd3", "cd4"};
constexpr std::array<const char*, 3> kShapes{"shape1", "shape2", "shape3"};

}  // namespace

void DiscsAndBaking::describe(engine::TypeBuilder<DiscsAndBaking>& t) {
    t.field("cd1", &DiscsAndBaking::cd1).field("cd2", &DiscsAndBaking::cd2);
    t.field("cd3", &DiscsAndBaking::cd3).field("cd4", &DiscsAndBaking::cd4);
    t.field("CD1", &DiscsAndBaking::CD1).field("CD2", &DiscsAndBaking::CD2);
    t.field("CD3", &DiscsAndBaking::CD3).field("CD4", &DiscsAndBaking::CD4);
    t.field("mixture", &DiscsAndBaking::mixture);
    t.field("shape1", &DiscsAndBaking::shape1).field("shape2", &DiscsAndBaking::shape2);
    t.field("shape3", &DiscsAndBaking::shape3);
    t.field("parent1", &DiscsAndBaking::parent1).field("parent2", &DiscsAndBaking::parent2);
    t.field("parent3", &DiscsAndBaking::parent3);
    t.field("flour", &DiscsAndBaking::flour).field("payoffs", &DiscsAndBaking::payoffs);
    t.operation("OnBtnCLick", &DiscsAndBaking::OnBtnCLick);
}

// The item follows the finger as it is: no holder, no change to its body.
void DiscsAndBaking::drag(const engine::PointerEvent& e) {
    engine::Transform& self = transform();
    self.setPosition(engine::screenToWorld(runtime(), e.screen, kPointerDepth));
    const std::string& name = gameObject().name();
    if (name == "flour") {
        // drag runs again and again while the finger moves, so the stream is started only if it is
        // not emitting already.
        if (!flour->isEmitting()) flour->play();
        self.setLocalRotation(kFlourTilt);
    }
    if (name == "plate") self.setLocalRotation(kPlateTilt);
}

void DiscsAndBaking::endDrag(const engine::PointerEvent&) {
    engine::Transform& self = transform();
    const std::string& name = gameObject().name();
    for (std::size_t i = 0; i < kDiscs.size(); ++i)
        if (name == kDiscs[i]) self.setLocalPosition(kDiscHomes[i]);
    if (name == "flour") {
        self.setLocalPosition(kFlourHome);
        self.setLocalRotation(0);
        flour->stop();
    }
    if (name == "plate") {
        self.setLocalPosition(kPlateHome);
        self.setLocalRotation(0);
    }
}

void DiscsAndBaking::contactBegin(engine::GameObject& other) {
    const std::string& own = gameObject().name();
    const std::string& touched = other.name();
    for (int n = 1; n <= static_cast<int>(kDiscs.size()); ++n)
        if (own == kDiscs[n - 1] && touched == "music stand") placeDisc(n);
    if (own == "flour" && touched == "plate") mixture->setActive(true);
    // fillShape hides the mixture, so one mixture fills one shape, and flour must touch the plate
    // again before the next.
    for (int k = 1; k <= static_cast<int>(kShapes.size()); ++k)
        if (own == "plate" && touched == kShapes[k - 1] && mixture->activeInHierarchy())
            fillShape(k);
}

void DiscsAndBaking::OnBtnCLick() {
    discsHome();
    for (const auto* shown : {&CD1, &CD2, &CD3, &CD4}) (*shown)->setActive(false);
    for (const auto* disc : {&cd1, &cd2, &cd3, &cd4}) (*disc)->setActive(true);
}

void DiscsAndBaking::discsHome() {
    const std::array<const engine::Ref<engine::GameObject>*, 4> discs{&cd1, &cd2, &cd3, &cd4};
    for (std::size_t i = 0; i < discs.size(); ++i)
        (*discs[i])->transform().setLocalPosition(kDiscHomes[i]);
}

// Disc n leaves the shelf for the stand; whichever was there before comes back.
void DiscsAndBaking::placeDisc(int n) {
    // number counts along the list from 1: for n = 2, cd2 is hidden while cd1, cd3 and cd4 show,
    // and then only CD2 shows in the stand.
    int number = 1;
    for (const auto* disc : {&cd1, &cd2, &cd3, &cd4}) (*disc)->setActive(number++ != n);
    number = 1;
    for (const auto* shown : {&CD1, &CD2, &CD3, &CD4}) (*shown)->setActive(number++ == n);
    // The placed disc is moved too, though hidden, so that it is in its shelf spot when it is
    // shown again.
    discsHome();
}

void DiscsAndBaking::fillShape(int k) {
    const std::array<const engine::Ref<engine::GameObject>*, 3> shapes{&shape1, &shape2, &shape3};
    const std::array<const engine::Ref<engine::GameObject>*, 3> holders{&parent1, &parent2,
                                                                        &parent3};
    mixture->setActive(false);
    engine::GameObject& filled = **shapes[k - 1];
    filled.transform().setParent(&(*holders[k - 1])->transform());
    filled.setActive(true);
    filled.getComponent<engine::Image>().setEnabled(true);
    // Zero is measured from the new parent, so this comes after setParent and puts the shape at
    // its holder's origin.
    filled.transform().setLocalPosition({0, 0, 0});
    // A list shorter than k, or an entry that is not alive, leaves the shape filled without a
    // cheer.
    if (k <= payoffs.size() && payoffs[k - 1].alive()) payoffs[k - 1]->Finish();
}

}  // namespace game
