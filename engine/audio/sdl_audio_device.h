#pragma once
// Plays the mix through SDL; SDL's audio thread drains the queue and mixes.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_pipeline.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null, with a warning in the log, when this machine has no usable audio.
    static std::unique_ptr<SdlAudioDevice> open(AudioPipeline& pipeline);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void update(float) override {}
    bool silent() const override { return false; }

private:
    explicit SdlAudioDevice(std::uint32_t device) : device_(device) {}

    std::uint32_t device_;
};

}  // namespace engine
