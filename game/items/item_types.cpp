#include "game/items/item_types.h"

#include "engine/core/describe.h"
#include "game/items/buttons.h"
#include "game/items/come_back.h"
#include "game/items/food.h"
#include "game/items/held_item.h"

namespace game {

void registerItemTypes() {
    engine::registerType<Buttons>();
    engine::registerType<HeldItem>();
    engine::registerType<Food>();
    engine::registerType<ComeBack>();
}

}  // namespace game
