/*
 * Registers AudioSource, the one component type this function hands to registerType.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace engine {

void registerAudioTypes() {
    registerType<AudioSource>();
}

}  // namespace engine
