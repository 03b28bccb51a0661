/*
 * Replaces the program's plain, array, sized and nothrow forms of operator new and delete with
 * ones built on malloc and free, and counts each request in one atomic counter. A benchmark reads
 * the counter before and after a stretch of work and takes the difference, since it is never
 * reset.
 */
#include "engine/tools/bench/heap_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations{0};

void* allocate(std::size_t size) {
    // Relaxed order is enough: the number alone matters, and no other data is published through
    // it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes must still yield a non-null pointer, which malloc(0) does not
    // promise.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace engine {
std::uint64_t heapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace engine

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// The nothrow forms too, so that a block taken by one form and given back by another
// always meets the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Counted before the attempt, so a request that fails and returns null counts too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
