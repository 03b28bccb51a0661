#pragma once
// Replaces the global operator new and delete of the test program whose one source file
// includes this header, so that a test can count what the code under test allocates:
// set `counting`, run, read `allocations` (and `allocatedBytes`).

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<long> allocatedBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
        allocatedBytes += static_cast<long>(size);
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Out of line: inlined, GCC takes the free for a mismatch with the new above.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
