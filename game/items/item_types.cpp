/*
 * Registers HeldItem and Food, whose declared type names are "ItemInHand1" and "Eat".
 */
#include "game/items/item_types.h"

#include "engine/core/describe.h"
#include "game/items/food.h"
#include "game/items/held_item.h"

namespace game {

void registerItemTypes() {
    engine::registerType<HeldItem>();
    engine::registerType<Food>();
}

}  // namespace game
