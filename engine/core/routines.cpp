/*
 * Owns the frames of started routines and ends them in two steps: stopping only marks an entry,
 * and collect() later destroys the marked and the finished ones. A routine may therefore stop
 * itself while it runs, as its frame is still there when control returns.
 */
#include "engine/core/routines.h"

#include <algorithm>

#include "engine/core/script.h"

namespace engine {

// The wait counts from the moment of suspension: at game time 5, wait(2) gives 7.
void Wait::await_suspend(Routine::Handle h) const noexcept {
    const double* clock = h.promise().clock;
    h.promise().resumeAt = (clock ? *clock : 0) + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : running_)
        if (r.handle) r.handle.destroy();
}

RoutineScheduler::Running& RoutineScheduler::add(Routine routine, Script& script,
                                                 const std::string& name) {
    Routine::Handle handle = routine.release();
    // Needed before the first resume, as the first wait reads it.
    handle.promise().clock = &now_;
    running_.push_back({handle, &script, script.ownerId(), &name});
    return running_.back();
}

void RoutineScheduler::stop(const Script& script, const std::string* name) {
    for (auto& r : running_)
        if (r.script == &script && (name == nullptr || *r.name == *name)) r.stopped = true;
}

void RoutineScheduler::stopObject(ObjectId owner) {
    for (auto& r : running_)
        if (r.owner == owner) r.stopped = true;
}

void RoutineScheduler::collect() {
    for (auto& r : running_) {
        if (!r.stopped && !r.handle.done()) continue;
        r.handle.destroy();
        r.handle = {};
    }
    // Emptied handles tell which entries go without asking a destroyed frame.
    std::erase_if(running_, [](const Running& r) { return !r.handle; });
}

}  // namespace engine
