#pragma once
// Counts heap allocations of the whole process, so benchmarks can show that a steady
// frame allocates nothing. Linking this in replaces the global operator new.

#include <cstdint>

namespace engine {

std::uint64_t heapAllocations();

}  // namespace engine
