#pragma once
// Makes the interface components known to content by their type names.

namespace engine {

void registerUiTypes();

}  // namespace engine
