#pragma once
// An engine part that takes its turn in the frame (physics, input, animation, audio,
// drawing). Core calls the phases in the frame's order and knows nothing else of them.
// A system belongs to the runtime it was added to, and is found through it
// (`runtime.system<PhysicsWorld>()`).

namespace engine {

class Runtime;

class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();  // leaves its runtime

    virtual void physicsStep(double /*dt*/) {}
    virtual void input() {}
    virtual void advance(double /*dt*/) {}  // animators, particles, audio
    virtual void draw() {}
    virtual void sceneLoaded() {}
    // Whether this system has work in progress that a front must keep drawing for.
    virtual bool busy() const { return false; }

    // The runtime it was added to; nullptr before that and after it left.
    Runtime* runtime() const { return runtime_; }

private:
    friend class Runtime;
    friend class FrameLoop;
    Runtime* runtime_ = nullptr;
};

}  // namespace engine
