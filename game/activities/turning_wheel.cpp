/*
 * Rotates the wheel each frame and counter-rotates its five stands by the same angle.
 */
#include "game/activities/turning_wheel.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace game {

void TurningWheel::describe(engine::TypeBuilder<TurningWheel>& t) {
    t.field("RotationSpeed", &TurningWheel::RotationSpeed).range(-3600, 3600);
    t.field("stand1", &TurningWheel::stand1).field("stand2", &TurningWheel::stand2);
    t.field("stand3", &TurningWheel::stand3).field("stand4", &TurningWheel::stand4);
    t.field("stand5", &TurningWheel::stand5);
}

void TurningWheel::frame() {
    // With RotationSpeed 90 and a frame of 0.02 s, turn is 1.8: the wheel gets -1.8 and each stand
    // +1.8, which cancel for a stand under the wheel.
    const float turn = RotationSpeed * deltaTime();
    transform().rotate(-turn);
    for (auto stand : {&TurningWheel::stand1, &TurningWheel::stand2, &TurningWheel::stand3,
                       &TurningWheel::stand4, &TurningWheel::stand5})
        (this->*stand)->transform().rotate(turn);
}

}  // namespace game
