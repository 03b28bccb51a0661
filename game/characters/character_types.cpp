#include "game/characters/character_types.h"

#include "engine/core/describe.h"
#include "game/characters/cabin.h"
#include "game/characters/character.h"
#include "game/characters/character_selection.h"
#include "game/characters/outfit.h"
#include "game/characters/reactions.h"

namespace game {

void registerCharacterTypes() {
    engine::registerType<Character>();
    engine::registerType<Cabin>();
    engine::registerType<CharacterSelection>();
    engine::registerType<Outfit>();
    engine::registerType<Reactions>();
    engine::registerType<Mouth>();
}

}  // namespace game
