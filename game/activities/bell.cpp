/*
 * Plays a sound and an animation state on one call, skipping either whose reference is not alive.
 */
#include "game/activities/bell.h"

namespace game {

void Bell::describe(engine::TypeBuilder<Bell>& t) {
    t.field("sound", &Bell::sound).field("swing", &Bell::swing).field("state", &Bell::state);
    t.operation("Ring", &Bell::Ring);
}

void Bell::Ring() {
    if (sound.alive()) sound->play();
    if (swing.alive()) swing->play(state);
}

}  // namespace game
