#include "game/register_types.h"

#include "game/ads/ad_types.h"
#include "game/shell/shell_types.h"

namespace game {

void registerGameTypes() {
    registerShellTypes();
    registerAdTypes();
}

}  // namespace game
