#pragma once
// Mixes into a scratch buffer on the caller's thread, exactly dt worth of frames per
// update, so voices advance with simulated time and runs are repeatable.

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_pipeline.h"

namespace engine {

// Hears the mix as the silent device makes it, on the same thread: a tool that measures
// what a child would hear.
class MixListener {
public:
    virtual ~MixListener() = default;
    // `frames` interleaved stereo frames at kMixRate.
    virtual void heard(const float* stereo, int frames) = 0;
};

class SilentDevice final : public AudioDevice {
public:
    explicit SilentDevice(AudioPipeline& pipeline);
    void update(float dt) override;
    bool silent() const override { return true; }
    // One listener at a time; nullptr removes it. It must outlive its setting.
    void setListener(MixListener* listener) { listener_ = listener; }

private:
    static constexpr int kScratchFrames = 1024;

    AudioPipeline& pipeline_;
    std::vector<float> scratch_;
    double owedFrames_ = 0;  // the fraction of a frame dt left over
    MixListener* listener_ = nullptr;
};

}  // namespace engine
