#pragma once
// Advances animators and particle systems in the advance phase, in hierarchy order.
// Components of the Animated kind join their runtime's system while they are enabled on
// an active object; without a system they hold still. Added to the runtime with addSystem.
// Its animators read their controllers from its own library.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/system.h"
#include "engine/render/animation_library.h"

namespace engine {

class AnimationSystem;
class GameObject;

// A component that changes on its own as time passes.
class Animated : public Component {
public:
    Animated() = default;
    Animated(const Animated& other) : Component(other) {}  // a copy joins on its own enable
    ~Animated() override;

    // One step of `dt` seconds; only called while active and enabled.
    virtual void advance(float dt) = 0;
    // Whether it is still changing (what keeps the front drawing).
    virtual bool moving() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;
    AnimationSystem* system_ = nullptr;
};

class AnimationSystem : public System {
public:
    // Its animators read their controllers from `contentRoot`.
    explicit AnimationSystem(std::string contentRoot = "content");
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The controllers this system reads, from its own content folder.
    AnimationLibrary& controllers() { return library_; }

    void advance(double dt) override;
    bool busy() const override;
    std::size_t liveCount() const { return live_.size(); }

private:
    friend class Animated;
    void add(Animated& a);
    void remove(Animated& a);
    void collect(GameObject& object);

    AnimationLibrary library_;

    std::vector<Animated*> live_;   // in no particular order
    std::vector<Animated*> order_;  // this frame's, in hierarchy order; capacity kept
};

}  // namespace engine
