#include "game/activities/squeaky_toy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {
namespace {

// How high the pictures are drawn during the hop, in the toy's own units, and for how long.
constexpr float kHopHeight = 12;
constexpr double kHopFor = 0.3;

void collectDrawn(const engine::Transform& under, std::vector<engine::Drawable*>& out) {
    for (const auto& c : under.gameObject().components())
        if (auto* drawable = dynamic_cast<engine::Drawable*>(c.get())) out.push_back(drawable);
    for (int i = 0; i < under.childCount(); ++i) collectDrawn(under.child(i), out);
}

}  // namespace

void SqueakyToy::describe(engine::TypeBuilder<SqueakyToy>& t) {
    t.field("sound", &SqueakyToy::sound)
        .field("puff", &SqueakyToy::puff)
        .field("looks", &SqueakyToy::looks);
    t.operation("Squeak", &SqueakyToy::Squeak);
}

void SqueakyToy::start() {
    for (const auto& look : looks)
        if (look.alive()) collectDrawn(look->transform(), drawn_);
}

void SqueakyToy::Squeak() {
    if (puff.alive()) puff->play();
    hopAge_ = 0;
    sound->play();
}

void SqueakyToy::frame() {
    if (hopAge_ < 0) return;
    hopAge_ += engine::deltaTime();
    const double phase = std::min(1.0, hopAge_ / kHopFor);
    const float height = kHopHeight * transform().lossyScale().y *
                         static_cast<float>(std::sin(phase * std::numbers::pi));
    for (engine::Drawable* drawn : drawn_) drawn->setDrawnOffset({0, phase < 1 ? height : 0});
    if (phase >= 1) hopAge_ = -1;
}

}  // namespace game
