#include "engine/render/animation_system.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

Animated::~Animated() {
    if (system_) system_->remove(*this);
}

void Animated::onEnable() {
    if (system_) return;
    if (AnimationSystem* s = runtime().system<AnimationSystem>()) s->add(*this);
}

void Animated::onDisable() {
    if (system_) system_->remove(*this);
}

AnimationSystem::AnimationSystem(std::string contentRoot) : library_(std::move(contentRoot)) {}

AnimationSystem::~AnimationSystem() {
    for (Animated* a : live_) a->system_ = nullptr;
}

void AnimationSystem::add(Animated& a) {
    a.system_ = this;
    live_.push_back(&a);
}

void AnimationSystem::remove(Animated& a) {
    a.system_ = nullptr;
    std::erase(live_, &a);
    // It may be removed by an earlier one's event in the middle of this frame's pass.
    std::replace(order_.begin(), order_.end(), &a, static_cast<Animated*>(nullptr));
}

void AnimationSystem::collect(GameObject& object) {
    // Entries of order_ all come from live_, so equal sizes mean there is nothing left to find.
    if (!object.activeInHierarchy() || order_.size() == live_.size()) return;
    for (const auto& c : object.components())
        if (auto* a = dynamic_cast<Animated*>(c.get()); a && a->system_ == this)
            order_.push_back(a);
    for (Transform* child : object.transform().children()) collect(child->gameObject());
}

void AnimationSystem::advance(double dt) {
    if (live_.empty()) return;
    // The walk skips inactive branches and stops once every live one is found.
    const Runtime& rt = *runtime();  // only its runtime's frame calls the advance phase
    order_.clear();
    if (const Scene* scene = rt.activeScene())
        for (GameObject* root : scene->roots()) collect(*root);
    for (GameObject* root : rt.keptScene().roots()) collect(*root);
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (Animated* a = order_[i]; a && a->isActiveAndEnabled()) a->advance(float(dt));
    order_.clear();
}

bool AnimationSystem::busy() const {
    return std::any_of(live_.begin(), live_.end(), [](const Animated* a) { return a->moving(); });
}

}  // namespace engine
