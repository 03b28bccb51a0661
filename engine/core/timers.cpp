/*
 * Keeps timed calls in a heap ordered by due time, with a side list for those made while a run is
 * firing. Both lists are searched when cancelling or asking, so a repeating call can cancel its
 * own next turn from inside its handler.
 */
#include "engine/core/timers.h"

#include <algorithm>

#include "engine/core/script.h"

namespace engine {

// The standard heap puts its largest element in front, so "later" as the ordering brings the
// earliest there.
bool TimerQueue::later(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void TimerQueue::push(Entry e) {
    if (running_) {
        madeDuringRun_.push_back(e);
        return;
    }
    entries_.push_back(e);
    std::push_heap(entries_.begin(), entries_.end(), later);
}

TimerQueue::Entry TimerQueue::pop() {
    std::pop_heap(entries_.begin(), entries_.end(), later);
    Entry e = entries_.back();
    entries_.pop_back();
    return e;
}

void TimerQueue::endRun() {
    // Cleared first: otherwise push would append to the very list being walked.
    running_ = false;
    for (const Entry& e : madeDuringRun_) push(e);
    madeDuringRun_.clear();
}

void TimerQueue::add(Script& script, const OperationInfo& op, double due, double every) {
    push({due, nextOrder_++, every, script.ownerId(), &script, &op});
}

void TimerQueue::cancel(const Script& script, const OperationInfo* op) {
    auto matches = [&](const Entry& e) {
        return e.script == &script && (op == nullptr || e.op == op);
    };
    std::erase_if(entries_, matches);
    std::erase_if(madeDuringRun_, matches);
    // Erasing from the middle breaks the heap order that pop relies on.
    std::make_heap(entries_.begin(), entries_.end(), later);
}

bool TimerQueue::pending(const Script& script, const OperationInfo& op) const {
    auto matches = [&](const Entry& e) { return e.script == &script && e.op == &op; };
    return std::any_of(entries_.begin(), entries_.end(), matches) ||
           std::any_of(madeDuringRun_.begin(), madeDuringRun_.end(), matches);
}

}  // namespace engine
