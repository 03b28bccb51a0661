#pragma once
// Makes the advertising scripts known to scene content by name.

namespace game {

void registerAdTypes();

}  // namespace game
