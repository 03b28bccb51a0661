/*
 * Joins the audio engine to the clip library. Sources are made and destroyed through here so that
 * the list behind sourceCount() follows the engine's, and a clip that cannot be had becomes a
 * logged warning and a null.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSystem::AudioSystem(AudioOutput output, std::filesystem::path contentRoot)
    : engine_(output), clips_(std::move(contentRoot)) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::update(double dt) {
    engine_.update(static_cast<float>(dt));
}

SourceId AudioSystem::createSource() {
    const SourceId source = engine_.createSource();
    sources_.push_back(source);
    return source;
}

void AudioSystem::destroySource(SourceId source) {
    engine_.destroySource(source);
    std::erase(sources_, source);
}

std::shared_ptr<const Clip> AudioSystem::clip(std::string_view name, const GameObject& user) {
    // The library is asked on every call, even after a failure; only the warning is held back for
    // a repeated path and name.
    ClipResult result = clips_.get(name);
    if (result) return std::move(result.clip);
    // Copies of one object share its path, so a spawner does not repeat the warning.
    if (warned_.emplace(user.path(), std::string(name)).second)
        logWarning("audio: '" + user.path() + "' cannot play '" + std::string(name) +
                   "': " + result.error);
    return nullptr;
}

}  // namespace engine
