#pragma once
// Timed calls of script operations by name: single or repeating, cancelled by name.
// A call runs on the first frame whose time has reached its due time, in due order,
// ties in the order they were made. Calls end with their object, not with its activity.

#include <cstdint>
#include <vector>

#include "engine/core/object_id.h"

namespace engine {

class Script;
struct OperationInfo;

class TimerQueue {
public:
    void add(Script& script, const OperationInfo& op, double due, double every);
    void cancel(const Script& script, const OperationInfo* op);  // nullptr: every call
    bool pending(const Script& script, const OperationInfo& op) const;
    // Runs every call due by `now` that was made before this run began. Calls made during
    // the run, a repeating call's next one included, wait for the next run however soon
    // they are due, so a repeating call runs at most once a run.
    template <class Fire>
    void runDue(double now, Fire&& fire);
    std::size_t size() const { return entries_.size() + madeDuringRun_.size(); }

    struct Entry {
        double due;
        std::uint64_t order;
        double every;  // 0: a single call
        ObjectId owner;
        Script* script;
        const OperationInfo* op;
    };

private:
    static bool later(const Entry& a, const Entry& b);
    Entry pop();
    void push(Entry e);
    void endRun();

    std::vector<Entry> entries_;        // a binary heap, earliest first
    std::vector<Entry> madeDuringRun_;  // joins the heap when the run ends
    bool running_ = false;
    std::uint64_t nextOrder_ = 0;
};

template <class Fire>
void TimerQueue::runDue(double now, Fire&& fire) {
    // Small tolerance: 300 frames of 1/60 s add up to a hair below 5 seconds.
    constexpr double kEpsilon = 1e-9;
    struct EndRun {
        TimerQueue& queue;
        ~EndRun() { queue.endRun(); }
    } endRun{*this};
    running_ = true;
    while (!entries_.empty() && entries_.front().due <= now + kEpsilon) {
        Entry e = pop();
        if (e.every > 0) push({e.due + e.every, nextOrder_++, e.every, e.owner, e.script, e.op});
        fire(e);
    }
}

}  // namespace engine
