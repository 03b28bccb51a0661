#include "game/items/item_types.h"

#include "engine/core/describe.h"
#include "game/items/buttons.h"

namespace game {

void registerItemTypes() {
    engine::registerType<Buttons>();
}

}  // namespace game
