#pragma once
// Work handed to the main loop from any thread, run at the start of the next frame.
// Besides atomics, this and the network thread's own list are all the two threads share.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainLoopQueue {
public:
    MainLoopQueue();

    // Any thread.
    void post(std::function<void()> work);

    // Main loop: runs what was posted before the call, in order; what that work posts
    // waits for the next drain. A missing reference ends only the item that met it.
    void drain();

    // Main loop: waits until something is posted; false when `timeout` passed first.
    bool waitForWork(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // main loop only; swapped with pending_
};

}  // namespace engine
