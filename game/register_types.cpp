#include "game/register_types.h"

#include "game/shell/shell_types.h"

namespace game {

void registerGameTypes() {
    registerShellTypes();
}

}  // namespace game
