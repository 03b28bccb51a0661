#pragma once
// Makes every script type of the game known to scene content by name.

namespace game {

void registerGameTypes();

}  // namespace game
