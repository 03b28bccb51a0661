/*
 * Turns elapsed time into whole frames, renders them in pieces that fit the scratch buffer and
 * passes each piece to the listener.
 */
#include "engine/audio/silent_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

SilentDevice::SilentDevice(AudioPipeline& pipeline)
    : pipeline_(pipeline), scratch_(2 * kScratchFrames) {}

void SilentDevice::update(float dt) {
    if (std::isfinite(dt) && dt > 0) owedFrames_ += static_cast<double>(dt) * kMixRate;
    int frames = static_cast<int>(owedFrames_);
    // Carrying the fraction keeps the total right: 10.25 frames owed renders 10 and leaves 0.25.
    owedFrames_ -= frames;
    pipeline_.render(scratch_.data(), 0);  // commands apply even when no frame is due
    for (; frames > 0; frames -= kScratchFrames) {
        const int now = std::min(frames, kScratchFrames);
        pipeline_.render(scratch_.data(), now);
        if (listener_) listener_->heard(scratch_.data(), now);
    }
}

}  // namespace engine
