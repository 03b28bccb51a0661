#include "game/items/item_types.h"

#include "engine/core/describe.h"
#include "game/items/buttons.h"
#include "game/items/come_back.h"
#include "game/items/eat.h"
#include "game/items/item_in_hand.h"

namespace game {

void registerItemTypes() {
    engine::registerType<Buttons>();
    engine::registerType<ItemInHand1>();
    engine::registerType<Eat>();
    engine::registerType<ComeBack>();
}

}  // namespace game
