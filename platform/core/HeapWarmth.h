#pragma once

#include <cstddef>

namespace Engine {

// The heap's free room is mostly pages the process never wrote: the first
// allocations into them fault each page in (a few microseconds apiece). A
// caller about to enter frames that will allocate for the first time (the
// first save after a load) warms that room once beforehand, while a stall
// costs nothing.
class HeapWarmth {
public:
    // Allocates `bytes` (at most MostBytes) in blocks the heap serves from its
    // own room (not mapped apart), writes every page and frees them again.
    // The heap is told to keep that much free room when it shrinks, so later
    // allocations land on written pages instead of faulting new ones in.
    static void Warm(std::size_t bytes);
    static constexpr std::size_t BlockBytes = 32 * 1024;
    static constexpr std::size_t MostBytes = 8 * 1024 * 1024;
};

}  // namespace Engine
