#pragma once
// Makes the scripts of held items, food and place buttons known to scene content by name.

namespace game {

void registerItemTypes();

}  // namespace game
