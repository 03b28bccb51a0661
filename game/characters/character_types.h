#pragma once
// Makes the characters' scripts known to scene content by name.

namespace game {

void registerCharacterTypes();

}  // namespace game
