#pragma once
// A lock-free ring buffer for exactly one producer thread and one consumer thread.
// The audio callback may not lock or allocate, so the main thread talks to it
// through these.

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace engine {

template <class T, std::size_t Capacity>
class SpscQueue {
    static_assert(std::is_trivially_copyable_v<T>, "items are copied across threads by value");
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity is a power of two");

public:
    static constexpr std::size_t capacity() { return Capacity; }

    // Producer side. False when full: the item is not queued.
    bool push(const T& item) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head - tail_.load(std::memory_order_acquire) == Capacity) return false;
        slots_[head & kMask] = item;
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    // Consumer side. False when empty.
    bool pop(T& out) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire)) return false;
        out = slots_[tail & kMask];
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

private:
    static constexpr std::size_t kMask = Capacity - 1;
    // The indices only grow; unsigned wrap-around keeps head - tail right.
    // Each sits on its own cache line so the two threads do not share one.
    alignas(64) std::atomic<std::size_t> head_{0};  // written by the producer
    alignas(64) std::atomic<std::size_t> tail_{0};  // written by the consumer
    alignas(64) std::array<T, Capacity> slots_{};
};

}  // namespace engine
