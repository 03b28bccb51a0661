/*
 * Collects the drawables of a subtree and lifts them together along a half sine as time advances.
 * It keeps plain pointers, so the drawables must outlive the hop.
 */
#include "engine/render/drawn_hop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace engine {

void DrawnHop::gather(const Transform& root) {
    for (const auto& c : root.gameObject().components())
        if (auto* drawable = dynamic_cast<Drawable*>(c.get())) drawn_.push_back(drawable);
    for (int i = 0; i < root.childCount(); ++i) gather(root.child(i));
}

void DrawnHop::advance(double dt, float scale) {
    if (age_ < 0) return;
    age_ += dt;
    const double phase = std::min(1.0, age_ / seconds_);
    // The end is set to 0 outright because the computed sine of pi isn't exactly 0 and would leave
    // a tiny offset behind.
    const float height =
        phase < 1 ? height_ * scale * static_cast<float>(std::sin(phase * std::numbers::pi)) : 0;
    for (Drawable* drawn : drawn_) drawn->setDrawnOffset({0, height});
    if (phase >= 1) age_ = -1;
}

}  // namespace engine
