/*
 * Maps addresses to numbers by linear probing from the slot an address hashes to. Insert and
 * Reserve keep the array at most half full, so a probe for an unknown address meets a free slot
 * and ends.
 */
#include "framework/save/EntryIndex.h"

#include <algorithm>

namespace Brask {

std::size_t EntryIndex::SlotOf(const void* entry) const {
    // Entries are list nodes: the low bits say little, a multiply spreads the rest.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(entry));
    // The mask needs a power-of-two size and at least one slot; with none, Insert grows first and
    // Find returns early.
    return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 20) & (_slots.size() - 1);
}

void EntryIndex::Clear() {
    std::fill(_slots.begin(), _slots.end(), Slot{});
    _count = 0;
}

void EntryIndex::Reserve(std::size_t count) {
    // For count 40 this goes from 64 to 128, since 64 is below 80.
    std::size_t capacity = _slots.empty() ? 64 : _slots.size();
    while (capacity < count * 2) capacity *= 2;
    if (capacity != _slots.size()) Grow(capacity);
}

void EntryIndex::Grow(std::size_t capacity) {
    std::vector<Slot> old;
    old.swap(_slots);
    _slots.assign(capacity, Slot{});
    _count = 0;
    for (const Slot& slot : old)
        if (slot.entry != nullptr) Insert(slot.entry, slot.number);
}

void EntryIndex::Insert(const void* entry, std::uint32_t number) {
    // Checked before probing: with 64 slots, the 33rd entry doubles them, as 66 exceeds 64.
    if ((_count + 1) * 2 > _slots.size()) Grow(_slots.empty() ? 64 : _slots.size() * 2);
    for (std::size_t at = SlotOf(entry);; at = (at + 1) & (_slots.size() - 1)) {
        Slot& slot = _slots[at];
        if (slot.entry == entry) {
            slot.number = number;
            return;
        }
        // Null marks a free slot, so `entry` itself must not be null.
        if (slot.entry == nullptr) {
            slot = Slot{entry, number};
            ++_count;
            return;
        }
    }
}

bool EntryIndex::Find(const void* entry, std::uint32_t& number) const {
    if (_slots.empty()) return false;
    for (std::size_t at = SlotOf(entry);; at = (at + 1) & (_slots.size() - 1)) {
        const Slot& slot = _slots[at];
        // Entries are never removed singly, so a free slot proves the address was not inserted.
        if (slot.entry == nullptr) return false;
        if (slot.entry == entry) {
            number = slot.number;
            return true;
        }
    }
}

}  // namespace Brask
