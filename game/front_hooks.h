#pragma once
// Tells the engine's front where the game starts (its menu), and the monkey which objects
// it must not lose off the screen (the characters and the items, by their tags).

namespace game {

void registerFrontHooks();

}  // namespace game
