#pragma once
// A runtime's frame loop: its time, its systems in the order they take their turns, and
// one frame in the engine's fixed order of phases: starts, physics, input, frame
// handlers, timed calls, routines, animation and sound, drawing; then the load asked
// for, and the objects destroyed during the frame are freed.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object_id.h"

namespace engine {

class Runtime;
class Script;
class System;

struct Time {
    double now = 0;    // seconds since the runtime started
    double delta = 0;  // length of the current frame
    std::uint64_t frame = 0;
};

class FrameLoop {
public:
    explicit FrameLoop(Runtime& runtime) : runtime_(runtime) {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    const Time& time() const { return time_; }

    void addSystem(System& system);
    void removeSystem(System& system);
    bool systemsBusy() const;
    template <class T>
    T* system() const;
    void sceneLoaded();   // tells every system
    void letSystemsGo();  // the runtime ends: its systems belong to none

    void frame(double dt);

    // A script that became live and has not started: it starts at the next frame.
    void queueStart(Script& script);
    // The hierarchy, an activity or an enabled flag changed: the frame list is rebuilt.
    void structureChanged() { ++structureVersion_; }

private:
    void runStarts();
    void runFrameHandlers();
    void runTimers();
    void runRoutines();

    template <class T>
    static const void* typeKey() {
        static const char tag = 0;  // one address per type, constant for the process
        return &tag;
    }

    Runtime& runtime_;
    Time time_;
    std::vector<System*> systems_;
    mutable std::vector<std::pair<const void*, void*>> systemByType_;  // type, T*
    std::vector<std::pair<ObjectId, Script*>> pendingStarts_;
    std::vector<std::pair<ObjectId, Script*>> scratch_;
    std::vector<std::pair<ObjectId, Script*>> frameList_;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t frameListVersion_ = 0;
};

template <class T>
T* FrameLoop::system() const {
    for (const auto& [key, found] : systemByType_)
        if (key == typeKey<T>()) return static_cast<T*>(found);
    T* found = nullptr;
    for (System* s : systems_)
        if ((found = dynamic_cast<T*>(s))) break;
    systemByType_.emplace_back(typeKey<T>(), static_cast<void*>(found));
    return found;
}

}  // namespace engine
