#include "engine/audio/clip_pins.h"

namespace engine {

void ClipPins::hold(const std::shared_ptr<const Clip>& clip) {
    Held& held = held_[clip.get()];
    if (!held.clip) held.clip = clip;
    ++held.count;
    ++outstanding_;
}

void ClipPins::release(const Clip* clip) {
    const auto found = held_.find(clip);
    if (found == held_.end()) return;
    --outstanding_;
    if (--found->second.count == 0) held_.erase(found);
}

}  // namespace engine
