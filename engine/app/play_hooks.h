#pragma once
// What a play script drives beyond the runtime itself: pointers, the ad network,
// sound and pictures. Each engine part that offers one plugs it into the runner;
// a command whose part is missing fails with a message that says so.

#include <string>

#include "engine/ads/ad_driver.h"
#include "engine/audio/audio_query.h"
#include "engine/ui/pointer_driver.h"

namespace engine {

class FrameShooter {
public:
    virtual ~FrameShooter() = default;
    // Writes the current frame as a PNG; false with `error` on failure.
    virtual bool shoot(const std::string& file, std::string& error) = 0;
};

struct PlayHooks {
    PointerDriver* pointers = nullptr;
    AdDriver* ads = nullptr;
    AudioQuery* audio = nullptr;
    FrameShooter* shots = nullptr;
};

}  // namespace engine
