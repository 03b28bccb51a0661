#include "game/activities/car_wash_finish.h"

namespace game {

void CarWashFinish::describe(engine::TypeBuilder<CarWashFinish>& t) {
    t.field("hose", &CarWashFinish::hose).field("payoff", &CarWashFinish::payoff);
}

// Looked at every frame: five flags, no allocation. An unbound side is a place without
// the car wash's cheer, not a fault to report sixty times a second.
void CarWashFinish::frame() {
    const WaterGun* gun = hose.find();
    Payoff* cheer = payoff.find();
    if (!gun || !cheer) return;
    const bool washed =
        gun->bStain1 && gun->bStain2 && gun->bStain3 && gun->bStain4 && gun->bStain5;
    cheer->reached(washed);
}

}  // namespace game
