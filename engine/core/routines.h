#pragma once
// The running waiting routines of every script.

#include <string>
#include <vector>

#include "engine/core/object_id.h"
#include "engine/core/routine.h"

namespace engine {

class Script;

class RoutineScheduler {
public:
    struct Running {
        Routine::Handle handle;
        Script* script;
        ObjectId owner;
        const std::string* name;
        bool stopped = false;
    };

    // Waits are measured on `now`, the game time of the runtime that owns the scheduler.
    explicit RoutineScheduler(const double& now) : now_(now) {}
    ~RoutineScheduler();

    // Takes a routine that has not run yet; the caller resumes it for its first steps.
    Running& add(Routine routine, Script& script, const std::string& name);
    void stop(const Script& script, const std::string* name);  // nullptr: all of the script's
    void stopObject(ObjectId owner);
    // Resumes every routine whose wait is over; `step` resumes one under the handler guard.
    template <class Step>
    void runDue(double now, Step&& step);
    // Frees the frames of finished and stopped routines.
    void collect();
    std::size_t size() const { return running_.size(); }

private:
    const double& now_;
    std::vector<Running> running_;
};

template <class Step>
void RoutineScheduler::runDue(double now, Step&& step) {
    constexpr double kEpsilon = 1e-9;
    // Routines started during this pass wait for the next frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index, not reference: a step may start routines and grow the vector.
        if (running_[i].stopped || running_[i].handle.done()) continue;
        if (running_[i].handle.promise().resumeAt > now + kEpsilon) continue;
        step(running_[i]);
    }
    collect();
}

}  // namespace engine
