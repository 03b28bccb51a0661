#include "game/items/item_types.h"

#include "engine/core/describe.h"

namespace game {

void registerItemTypes() {}

}  // namespace game
