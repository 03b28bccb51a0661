#pragma once
// Makes the scripts of held items and food known to scene content by name.

namespace game {

void registerItemTypes();

}  // namespace game
