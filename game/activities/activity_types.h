#pragma once
// Makes the scripts of the place activities known to scene content by name.

namespace game {

void registerActivityTypes();

}  // namespace game
