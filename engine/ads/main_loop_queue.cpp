/*
 * Passes work between threads through two lists: post fills one under the lock, and drain swaps
 * them and runs the other unlocked.
 */
#include "engine/ads/main_loop_queue.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {

MainLoopQueue::MainLoopQueue() {
    // A frame with nothing posted only swaps; room for a burst of reports up front.
    pending_.reserve(16);
    running_.reserve(16);
}

void MainLoopQueue::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }
    posted_.notify_all();
}

void MainLoopQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        // Running outside the lock lets an item post more work without deadlock; that lands in
        // pending_.
        running_.swap(pending_);
    }
    for (auto& work : running_) {
        try {
            work();
        } catch (const MissingReference& error) {
            logDebug(std::string("missing reference: ad report: ") + error.what());
        }
    }
    // Clearing keeps the capacity, so later swaps reuse both buffers.
    running_.clear();
}

bool MainLoopQueue::waitForWork(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !pending_.empty(); });
}

}  // namespace engine
