/*
 * Looks the component up by interface instead of type name, so a script deriving from
 * LiftTraveller will serve.
 */
#include "game/shell/lift_traveller.h"

#include "engine/core/errors.h"

namespace game {

LiftTraveller& liftTraveller(const engine::GameObject& character) {
    if (auto* traveller = character.findComponent<LiftTraveller>()) return *traveller;
    throw engine::MissingReference(engine::missingComponentMessage(character, "Character"));
}

}  // namespace game
