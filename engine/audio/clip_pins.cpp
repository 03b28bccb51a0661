/*
 * Counts holds per clip address, sharing ownership only while the count is above zero.
 */
#include "engine/audio/clip_pins.h"

namespace engine {

void ClipPins::hold(const std::shared_ptr<const Clip>& clip) {
    Held& held = held_[clip.get()];
    if (held.count++ == 0) {
        held.clip = clip;
        ++clips_;
    }
    ++outstanding_;
}

void ClipPins::release(const Clip* clip) {
    const auto found = held_.find(clip);
    if (found == held_.end() || found->second.count == 0) return;
    --outstanding_;
    if (--found->second.count > 0) return;
    found->second.clip.reset();
    --clips_;
    // The subtraction gives the idle entries; a 65th is erased at once, and older ones stay.
    if (held_.size() - clips_ > kIdleEntries) held_.erase(found);
}

}  // namespace engine
