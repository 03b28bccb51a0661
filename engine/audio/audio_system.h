#pragma once
// Sound for scenes: owns the audio engine and the clip library, mixes once per frame in
// the advance phase, and is what AudioSource components play through. Added to the
// runtime with addSystem; sources find it through their runtime and stay silent without one.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/clip_library.h"
#include "engine/core/system.h"

namespace engine {

class GameObject;

class AudioSystem final : public System {
public:
    // Silent output mixes by the frames' simulated time, so headless runs repeat exactly.
    AudioSystem(AudioOutput output, std::filesystem::path contentRoot);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void advance(double dt) override { update(dt); }
    void update(double dt);

    SourceId createSource();
    void destroySource(SourceId source);
    std::size_t sourceCount() const { return sources_.size(); }

    // The named clip, made on first use; null after one warning per object path and name.
    std::shared_ptr<const Clip> clip(std::string_view name, const GameObject& user);

    AudioEngine& engine() { return engine_; }
    const AudioEngine& engine() const { return engine_; }

private:
    AudioEngine engine_;
    ClipLibrary clips_;
    std::vector<SourceId> sources_;
    std::set<std::pair<std::string, std::string>> warned_;  // object path, clip name
};

}  // namespace engine
