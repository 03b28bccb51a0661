#include "engine/ads/network_thread.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Frame times summed in floating point drift by a few ulps; a job due "at" a frame's
// time must fall due in that frame, whatever the order of the sums.
constexpr double kSlack = 1e-6;

// std::push_heap keeps the greatest first; the earliest job must come first.
bool later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

NetworkThread::NetworkThread(NetworkClock clock) : clock_(clock), thread_([this] { run(); }) {}

NetworkThread::~NetworkThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NetworkThread::post(double delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({nowLocked() + delay, posted_++, std::move(job)});
        std::push_heap(jobs_.begin(), jobs_.end(), later<Job, Job>);
    }
    // A stepped thread runs nothing until the main loop opens a window (runDue wakes it
    // then); waking it for every request of a scene's load only costs switches.
    if (clock_ == NetworkClock::Realtime) wake_.notify_all();
}

bool NetworkThread::runDue(double now, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    stepped_ = now;
    // Between steps the thread runs nothing, so what is due cannot change under us; most
    // frames have nothing due and need not wake it.
    if (!dueLocked()) return true;
    window_ = true;
    wake_.notify_all();
    if (idle_.wait_for(lock, timeout, [this] { return !window_; })) return true;
    window_ = false;
    return false;
}

double NetworkThread::nowLocked() const {
    if (clock_ == NetworkClock::Stepped) return stepped_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool NetworkThread::dueLocked() const {
    return !jobs_.empty() && jobs_.front().due <= nowLocked() + kSlack;
}

void NetworkThread::runFirst(std::unique_lock<std::mutex>& lock) {
    std::pop_heap(jobs_.begin(), jobs_.end(), later<Job, Job>);
    std::function<void()> work = std::move(jobs_.back().work);
    jobs_.pop_back();
    lock.unlock();
    try {
        work();
    } catch (const MissingReference& error) {
        logDebug(std::string("missing reference: ad report: ") + error.what());
    }
    work = nullptr;  // what it held goes here, not under the lock
    lock.lock();
}

void NetworkThread::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (clock_ == NetworkClock::Stepped) {
            if (window_ && dueLocked()) {
                runFirst(lock);
                continue;
            }
            if (window_) {
                window_ = false;
                idle_.notify_all();
            }
            wake_.wait(lock);
        } else if (dueLocked()) {
            runFirst(lock);
        } else if (jobs_.empty()) {
            wake_.wait(lock);
        } else {
            const auto due =
                start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(jobs_.front().due));
            wake_.wait_until(lock, due);
        }
    }
}

}  // namespace engine
