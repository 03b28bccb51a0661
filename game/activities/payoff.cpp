/*
 * Plays whichever of the three effects are bound on the first Finish, then ignores further calls
 * until Rearm clears the flag.
 */
#include "game/activities/payoff.h"

namespace game {

void Payoff::describe(engine::TypeBuilder<Payoff>& t) {
    t.field("particles", &Payoff::particles)
        .field("sound", &Payoff::sound)
        .field("show", &Payoff::show)
        .field("state", &Payoff::state);
    t.operation("Finish", &Payoff::Finish).operation("Rearm", &Payoff::Rearm);
}

void Payoff::Finish() {
    if (finished_) return;
    // Set even with no effect bound, so finished() still reports the goal.
    finished_ = true;
    if (particles.alive()) particles->play();
    if (sound.alive()) sound->play();
    if (show.alive()) show->play(state);
}

void Payoff::Rearm() {
    finished_ = false;
}

}  // namespace game
