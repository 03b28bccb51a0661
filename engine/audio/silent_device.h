#pragma once
// Mixes into a scratch buffer on the caller's thread, exactly dt worth of frames per
// update, so voices advance with simulated time and runs are repeatable.

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_pipeline.h"

namespace engine {

class SilentDevice final : public AudioDevice {
public:
    explicit SilentDevice(AudioPipeline& pipeline);
    void update(float dt) override;
    bool silent() const override { return true; }

private:
    static constexpr int kScratchFrames = 1024;

    AudioPipeline& pipeline_;
    std::vector<float> scratch_;
    double owedFrames_ = 0;  // the fraction of a frame dt left over
};

}  // namespace engine
