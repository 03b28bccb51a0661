#pragma once
// Where the mix goes. A device drives AudioPipeline::render from its own thread
// (speakers) or from update() on the caller's (silent, for the headless driver).

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void update(float dt) = 0;
    virtual bool silent() const = 0;
};

}  // namespace engine
