#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Brask {

// A store entry's address to a number the store keeps for it: open
// addressing in one array, so indexing thousands of entries costs a few
// regrowths, not a node per entry.
class EntryIndex {
public:
    void Clear();
    void Reserve(std::size_t count);
    // Sets the entry's number (adds the entry when it is new).
    void Insert(const void* entry, std::uint32_t number);
    // The entry's number; false when the entry is not indexed.
    bool Find(const void* entry, std::uint32_t& number) const;

private:
    struct Slot {
        const void* entry = nullptr;
        std::uint32_t number = 0;
    };
    std::size_t SlotOf(const void* entry) const;
    void Grow(std::size_t capacity);

    std::vector<Slot> _slots;  // a power of two in size, at most half full
    std::size_t _count = 0;
};

}  // namespace Brask
