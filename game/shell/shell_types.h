#pragma once
// Makes the game shell's scripts known to scene content by name.

namespace game {

void registerShellTypes();

}  // namespace game
