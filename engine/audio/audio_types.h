#pragma once

namespace engine {

// Makes the sound components known to scene content by name.
void registerAudioTypes();

}  // namespace engine
