/*
 * Answers lookups on controller data: a track's value at a given time, and the index of a state or
 * flag by name, with -1 for no match.
 */
#include "engine/render/animation_controller.h"

#include <algorithm>

namespace engine {

KeyValue Track::sample(float time) const {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end() || property == TrackProperty::Active) return (after - 1)->value;
    // upper_bound gives a.time <= time < b.time, so the divisor is above zero even where keys
    // share a time. Keys 10 at 1 s and 20 at 3 s give f = 0.25 and 12.5 at 1.5 s.
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float f = (time - a.time) / (b.time - a.time);
    KeyValue out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

int AnimationController::findState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimationController::findFlag(std::string_view flagName) const {
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == flagName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
