#pragma once
// Makes the scripts of the places' fittings known to scene content by name.

namespace game {

void registerFittingTypes();

}  // namespace game
