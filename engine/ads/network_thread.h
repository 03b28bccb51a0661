#pragma once
// The ad network's own thread: it runs jobs when they fall due, by one of two clocks.
// Realtime: seconds of the steady clock, for the window. Stepped: a clock the main loop
// moves forward once a frame, and while it does so it waits for every job that has
// fallen due, so a run with simulated time gets the same outcomes in the same frames
// every time. Jobs run one at a time, by due time, ties in the order posted.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

enum class NetworkClock { Realtime, Stepped };

class NetworkThread {
public:
    explicit NetworkThread(NetworkClock clock);
    // Stops and joins; jobs not yet run are dropped.
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Any thread: runs `job` on the network thread `delay` seconds from now.
    void post(double delay, std::function<void()> job);

    // Stepped clock, main loop: moves the clock to `now` and returns once every job due
    // by then has run, those that they post included. False when `timeout` came first.
    bool runDue(double now, std::chrono::milliseconds timeout);

    bool onThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Job {
        double due;
        std::uint64_t order;
        std::function<void()> work;
    };

    void run();
    double nowLocked() const;
    bool dueLocked() const;
    void runFirst(std::unique_lock<std::mutex>& lock);

    const NetworkClock clock_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;  // a job was posted, the clock moved, or stop
    std::condition_variable idle_;  // a stepped window closed
    std::vector<Job> jobs_;         // a heap, earliest first
    std::uint64_t posted_ = 0;
    double stepped_ = 0;   // the stepped clock
    bool window_ = false;  // stepped: the main loop waits for due jobs
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace engine
