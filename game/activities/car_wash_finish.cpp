#include "game/activities/car_wash_finish.h"

#include <algorithm>

namespace game {

void CarWashFinish::describe(engine::TypeBuilder<CarWashFinish>& t) {
    t.field("hose", &CarWashFinish::hose).field("payoff", &CarWashFinish::payoff);
}

// Looked at every frame: five flags, no allocation. An unbound side is a place without
// the car wash's cheer, not a fault to report sixty times a second.
void CarWashFinish::frame() {
    const HoseNozzle* gun = hose.find();
    Payoff* cheer = payoff.find();
    if (!gun || !cheer) return;
    cheer->reached(std::ranges::all_of(gun->cleaned, [](bool c) { return c; }));
}

}  // namespace game
