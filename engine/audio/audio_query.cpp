/*
 * Answers from the object's AudioSource, keeping "has no source" (nullopt) apart from "has one
 * that isn't playing" (false).
 */
#include "engine/audio/audio_query.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace engine {

std::optional<bool> AudioSourceQuery::playing(const GameObject& object) const {
    const auto* source = object.findComponent<AudioSource>();
    if (!source) return std::nullopt;
    return source->isPlaying();
}

}  // namespace engine
