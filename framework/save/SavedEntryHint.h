#pragma once

#include <cstdint>

namespace Brask {

// Where the save store keeps one value, remembered by whoever stores it again
// and again (a data group's bag), so a steady save finds the entry without
// hashing its key or walking the store. Only the store reads it: a hint of an
// emptied, replaced or other store is stale and simply ignored.
struct SavedEntryHint {
    void* entry = nullptr;
    std::uint64_t generation = 0;
    // Which piece of the written document holds the entry, learnt at its
    // first change after a write covered it; pieceEpoch 0 is not known yet.
    std::uint32_t piece = 0;
    std::uint32_t pieceEpoch = 0;
};

}  // namespace Brask
