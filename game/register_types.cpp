/*
 * Registers the game's script types group by group, from the shell to the activities, so that one
 * call covers all six groups.
 */
#include "game/register_types.h"

#include "game/activities/activity_types.h"
#include "game/ads/ad_types.h"
#include "game/characters/character_types.h"
#include "game/fittings/fitting_types.h"
#include "game/items/item_types.h"
#include "game/shell/shell_types.h"

namespace game {

void registerGameTypes() {
    registerShellTypes();
    registerAdTypes();
    registerCharacterTypes();
    registerItemTypes();
    registerFittingTypes();
    registerActivityTypes();
}

}  // namespace game
