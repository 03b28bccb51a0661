#pragma once
// The drag script of a character, found by its type name.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// The first "Character" script on the object; throws MissingReference when there is none.
engine::Component& characterDragScript(const engine::GameObject& character);

}  // namespace game
