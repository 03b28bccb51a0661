// The network's thread on the stepped clock: jobs run in the step their time falls
// due, in due order, ties in the order posted, and the step waits for all of them.

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/network_thread.h"

namespace {

using engine::NetworkClock;
using engine::NetworkThread;
using Lines = std::vector<std::string>;

TEST(NetworkThread, SteppedClockRunsWhatFellDueInOrder) {
    std::vector<std::string> ran;  // written on the network thread, read after each step
    bool offThread = true;
    NetworkThread network(NetworkClock::Stepped);
    auto job = [&](std::string name) {
        return [&, name] {
            ran.push_back(name);
            offThread = offThread && network.onThread();
        };
    };
    network.post(0.5, job("b"));
    network.post(0.2, job("a"));
    network.post(0.5, job("c"));
    network.post(0.0, [&] {
        ran.push_back("now");
        network.post(0.0, job("chained"));  // due within the same step: runs in it
    });

    ASSERT_TRUE(network.runDue(0.1, std::chrono::seconds(10)));
    EXPECT_EQ(ran, (Lines{"now", "chained"}));
    ASSERT_TRUE(network.runDue(0.49, std::chrono::seconds(10)));
    EXPECT_EQ(ran, (Lines{"now", "chained", "a"}));
    ASSERT_TRUE(network.runDue(0.5, std::chrono::seconds(10)));
    EXPECT_EQ(ran, (Lines{"now", "chained", "a", "b", "c"}));
    EXPECT_TRUE(offThread);
}

// Between steps nothing runs, even a job already due: the main loop decides when.
TEST(NetworkThread, SteppedClockRunsNothingBetweenSteps) {
    std::mutex mutex;
    int runs = 0;
    NetworkThread network(NetworkClock::Stepped);
    network.post(0, [&] {
        std::lock_guard lock(mutex);
        ++runs;
    });
    // The thread had every chance to run it meanwhile if it would.
    NetworkThread other(NetworkClock::Realtime);
    std::promise<void> done;
    other.post(0.02, [&] { done.set_value(); });
    done.get_future().wait();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(runs, 0);
    }
    ASSERT_TRUE(network.runDue(0, std::chrono::seconds(10)));
    std::lock_guard lock(mutex);
    EXPECT_EQ(runs, 1);
}

}  // namespace
