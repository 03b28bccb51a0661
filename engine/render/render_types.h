#pragma once

namespace engine {

// Makes the drawing components known to scene content by name.
void registerRenderTypes();

}  // namespace engine
