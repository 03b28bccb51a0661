#pragma once
// Makes the physics components known to content by their type names.

namespace engine {

void registerPhysicsTypes();

}  // namespace engine
