/*
 * Plays a sound and an animator state when a release ends a tap, as judged by the gesture that the
 * press and drag handlers feed.
 */
#include "game/activities/wiggle.h"

namespace game {

namespace {
// Shared by the rule and the play call, so both name the same state.
constexpr const char* kState = "wiggle";
}

void Wiggle::describe(engine::TypeBuilder<Wiggle>& t) {
    t.field("show", &Wiggle::show).field("sound", &Wiggle::sound);
    t.rule(
        {.name = "tap", .fields = {"sound", "show"}, .animatorField = "show", .states = {kState}});
}

void Wiggle::pointerUp(const engine::PointerEvent& e) {
    if (!tap_.released(e)) return;
    sound->play();
    show->play(kState);
}

}  // namespace game
