#include "game/register_types.h"

#include "game/ads/ad_types.h"
#include "game/characters/character_types.h"
#include "game/shell/shell_types.h"

namespace game {

void registerGameTypes() {
    registerShellTypes();
    registerAdTypes();
    registerCharacterTypes();
}

}  // namespace game
