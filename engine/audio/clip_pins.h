#pragma once
// Keeps clips alive while the mixer may read them. Every clip pointer sent to the
// mixer is held once, and let go when the mixer hands that pointer back. A clip no longer
// held keeps its entry (without the clip) for a while, so a sound played again and again
// costs no allocation. Main thread only.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/audio/clip.h"

namespace engine {

class ClipPins {
public:
    void hold(const std::shared_ptr<const Clip>& clip);
    void release(const Clip* clip);

    std::size_t outstanding() const { return outstanding_; }  // pointers the mixer has
    std::size_t clips() const { return clips_; }              // distinct clips kept alive

private:
    // Entries of clips no longer held that are kept for their next play.
    static constexpr std::size_t kIdleEntries = 64;

    struct Held {
        std::shared_ptr<const Clip> clip;  // empty while not held
        std::size_t count = 0;
    };
    std::unordered_map<const Clip*, Held> held_;
    std::size_t outstanding_ = 0;
    std::size_t clips_ = 0;
};

}  // namespace engine
