/*
 * Turns the object one way each frame and its five stands the other way by the same angle, so
 * stands hanging under it keep their orientation while it carries them round.
 */
#include "game/activities/running_bg.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace game {

void RunningBg::describe(engine::TypeBuilder<RunningBg>& t) {
    t.field("RotationSpeed", &RunningBg::RotationSpeed).range(-3600, 3600);
    t.field("stand1", &RunningBg::stand1).field("stand2", &RunningBg::stand2);
    t.field("stand3", &RunningBg::stand3).field("stand4", &RunningBg::stand4);
    t.field("stand5", &RunningBg::stand5);
}

void RunningBg::frame() {
    // Scaling by the frame's time keeps the speed independent of the frame rate.
    const float turn = RotationSpeed * engine::deltaTime();
    transform().rotate(-turn);
    for (auto stand : {&RunningBg::stand1, &RunningBg::stand2, &RunningBg::stand3,
                       &RunningBg::stand4, &RunningBg::stand5})
        (this->*stand)->transform().rotate(turn);
}

}  // namespace game
