#include "game/characters/character_types.h"

#include "engine/core/describe.h"
#include "game/characters/character.h"

namespace game {

void registerCharacterTypes() {
    engine::registerType<Character>();
}

}  // namespace game
