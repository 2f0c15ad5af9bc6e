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
    // The entry's change stamp when the value last went in or was found equal
    // there through this hint; 0 when the store may hold another value. The
    // store answers from it whether it still holds the value, so a saver can
    // skip an unchanged one without turning it into text to compare.
    std::uint64_t stamp = 0;
    std::uint32_t number = 0;  // the store's number of the entry (valid with the generation)
    // The entry's place in the written document (so its piece and its pair
    // there), learnt at its first change after a write covered it;
    // pieceEpoch 0 is not known yet.
    std::uint32_t pair = 0;
    std::uint32_t pieceEpoch = 0;

    // The holder's value changed: the store no longer holds it.
    void ValueChanged() { stamp = 0; }
};

}  // namespace Brask
