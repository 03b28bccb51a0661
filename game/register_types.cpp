#include "game/register_types.h"

namespace game {

void registerGameTypes() {}

}  // namespace game
