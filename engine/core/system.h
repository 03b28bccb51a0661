#pragma once
// An engine part that takes its turn in the frame (physics, input, animation, audio,
// drawing). Core calls the phases in the frame's order and knows nothing else of them.

namespace engine {

class System {
public:
    virtual ~System() = default;
    virtual void physicsStep(double /*dt*/) {}
    virtual void input() {}
    virtual void advance(double /*dt*/) {}  // animators, particles, audio
    virtual void draw() {}
    virtual void sceneLoaded() {}
    // Whether this system has work in progress that a front must keep drawing for.
    virtual bool busy() const { return false; }
};

}  // namespace engine
