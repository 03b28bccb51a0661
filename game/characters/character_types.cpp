/*
 * Registers the characters' component types with the engine, one call for each type.
 */
#include "game/characters/character_types.h"

#include "engine/core/describe.h"
#include "game/characters/cabin.h"
#include "game/characters/character.h"
#include "game/characters/dress_up_panels.h"
#include "game/characters/matching_outfit.h"
#include "game/characters/reactions.h"

namespace game {

void registerCharacterTypes() {
    engine::registerType<Character>();
    engine::registerType<Cabin>();
    engine::registerType<DressUpPanels>();
    engine::registerType<MatchingOutfit>();
    engine::registerType<Reactions>();
    // Mouth is declared in reactions.h beside Reactions, so it has no include of its own.
    engine::registerType<Mouth>();
}

}  // namespace game
