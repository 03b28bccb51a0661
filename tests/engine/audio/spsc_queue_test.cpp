/*
 * Checks the queue's capacity and order, first on one thread and then between a pushing and a
 * popping thread. Both tests push rising numbers and compare what comes out with a counter of
 * their own, so a lost, doubled or reordered item shows up.
 */
#include "engine/audio/spsc_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/command_queue.h"

namespace engine {
namespace {

TEST(SpscQueue, HoldsExactlyItsCapacityAndKeepsOrderAcrossTheWrap) {
    SpscQueue<int, 4> queue;
    int next = 0, expected = 0, out = -1;
    for (int round = 0; round < 5; ++round) {  // the indices pass the end of the slots
        while (queue.push(next)) ++next;
        // Round 0 pushes 0 to 3 and pops three, leaving one; each later round has room for just
        // three more. After five rounds 16 items have gone through 4 slots and one is left to
        // drain.
        EXPECT_EQ(next - expected, 4) << "round " << round;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(queue.pop(out));
            EXPECT_EQ(out, expected++);
        }
    }
    while (queue.pop(out)) EXPECT_EQ(out, expected++);
    EXPECT_EQ(expected, next);
    EXPECT_FALSE(queue.pop(out));
}

// A small queue keeps the two threads running into full and empty all the time.
TEST(SpscQueue, DeliversEveryCommandInOrderBetweenTwoThreads) {
    constexpr std::uint32_t kCount = 200'000;
    SpscQueue<Command, 16> queue;
    std::atomic<bool> produced{false};
    std::thread producer([&] {
        for (std::uint32_t i = 1; i <= kCount; ++i) {
            // Numbering starts at 1 so that source equals the consumer's count after its
            // increment.
            const Command command = commands::setVolume(i, static_cast<float>(i % 4));
            while (!queue.push(command)) std::this_thread::yield();
        }
        produced = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::uint32_t received = 0;
    bool inOrder = true;
    while (received < kCount && std::chrono::steady_clock::now() < deadline) {
        Command command;
        if (!queue.pop(command)) {
            std::this_thread::yield();
            continue;
        }
        ++received;
        inOrder = inOrder && command.type == CommandType::SetVolume && command.source == received &&
                  command.volume == static_cast<float>(received % 4);
    }
    // After a timeout the producer may still be waiting on a full queue, so popping goes on until
    // it has finished.
    for (Command rest; !produced;) queue.pop(rest);  // a lost item must not hang the join
    producer.join();
    EXPECT_EQ(received, kCount);
    EXPECT_TRUE(inOrder);
}

}  // namespace
}  // namespace engine
