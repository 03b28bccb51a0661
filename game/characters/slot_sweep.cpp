// The slot sweep: on every drag movement each slot that has no child left opens again
// (its box collider on) and the ride or equipment that belongs to it stops.

#include "game/characters/character.h"

namespace game {

using engine::Animator;

namespace {

// Every place binds 16 seats to `chair`; the sweep visits all of them.
constexpr int kChairSlots = 16;

void stopRide(const engine::Ref<engine::GameObject>& ride,
              const engine::Ref<engine::AudioSource>& rideSound) {
    ride->getComponent<Animator>().setEnabled(false);
    rideSound->stop();
}

}  // namespace

void Character::sweepSlots() {
    for (int i = 0; i < kChairSlots; ++i) reopen(chair[i]);
    reopen(liftch);
    if (reopen(bedch1)) blanket1->setActive(false);
    if (reopen(bedch2)) blanket2->setActive(false);
    if (reopen(jumperch)) {
        jumper->getComponent<Animator>().play("jumper 1");
        sound->stop();
    }
    if (reopen(carch)) stopRide(car, carsound);
    if (reopen(swingch)) stopRide(swing, swingsound);
    if (reopen(horsech)) {
        horse->getComponent<Animator>().setEnabled(false);
        horse->transform().setLocalRotation(0);
        horsesound->stop();
    }
    if (reopen(side1)) levelSeesaw(side2, -kSeesawTilt);
    if (reopen(side2)) levelSeesaw(side1, +kSeesawTilt);
}

bool Character::reopen(const engine::Ref<engine::GameObject>& slot) {
    if (slot->transform().childCount() != 0) return false;
    slot->getComponent<engine::BoxCollider2D>().setEnabled(true);
    return true;
}

// One side of the seesaw is empty: the beam stops rocking and leans to the rider left on
// the other side, or rests level with no rider at all.
void Character::levelSeesaw(const engine::Ref<engine::GameObject>& otherSide, float tilt) {
    UpAndDown->getComponent<Animator>().setEnabled(false);
    if (otherSide->transform().childCount() == 1) UpAndDown->transform().setLocalRotation(tilt);
    if (side2->transform().childCount() == 0 && side1->transform().childCount() == 0)
        UpAndDown->transform().setLocalRotation(0);
}

}  // namespace game
