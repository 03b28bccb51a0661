/*
 * Times a press from finger down to finger up in game time and lets callers ask afterwards whether
 * it was long enough.
 */
#include "game/ads/parent_gate.h"

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "game/ads/ad_settings.h"

namespace game {

void ParentGate::pointerDown(const engine::PointerEvent&) {
    pressedAt_ = gameTime();
    // A new press forgets the last result.
    held_ = false;
}

void ParentGate::pointerUp(const engine::PointerEvent&) {
    // Down at 10.0 and up at 12.0 gives 2.0 and counts as held; up at 11.9 does not.
    held_ = gameTime() - pressedAt_ >= kHoldSeconds;
}

bool parentGateOpen(engine::Runtime& runtime) {
    if (!familyProfile(runtime)) return true;
    const engine::EventSystem* events = runtime.system<engine::EventSystem>();
    engine::GameObject* button = events ? events->selected() : nullptr;
    if (!button) throw engine::MissingReference("no button selected for the parent gate");
    return parentGateOpen(*button);
}

bool parentGateOpen(const engine::GameObject& button) {
    return !familyProfile(button.runtime()) || button.getComponent<ParentGate>().held();
}

}  // namespace game
