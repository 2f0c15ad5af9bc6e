#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

// An index over keys kept elsewhere: each entry is a small value (a position,
// an iterator) filed under its key's hash, and a lookup tests the candidates
// with a caller's predicate. One array with linear probing, so adding an
// entry allocates nothing until the array doubles (a node-based map allocates
// for each), and a lookup reads neighbouring slots instead of chasing nodes.
template <typename T>
class FlatIndex {
public:
    FlatIndex() = default;
    FlatIndex(const FlatIndex&) = default;
    FlatIndex& operator=(const FlatIndex&) = default;
    // The moved-from index is empty.
    FlatIndex(FlatIndex&& other) noexcept
        : _slots(std::move(other._slots)),
          _count(std::exchange(other._count, 0)),
          _shift(std::exchange(other._shift, 64)) {
        other._slots.clear();
    }
    FlatIndex& operator=(FlatIndex&& other) noexcept {
        if (this == &other) return *this;
        _slots = std::move(other._slots);
        _count = std::exchange(other._count, 0);
        _shift = std::exchange(other._shift, 64);
        other._slots.clear();
        return *this;
    }

    std::size_t Size() const { return _count; }
    // Forgets every entry and keeps the room.
    void Clear() {
        for (Slot& slot : _slots) slot = Slot{};
        _count = 0;
    }
    void Reserve(std::size_t count) {
        std::size_t capacity = _slots.empty() ? MinCapacity : _slots.size();
        while (capacity < count * 2) capacity *= 2;
        if (capacity != _slots.size()) Grow(capacity);
    }

    // The first entry under `hash` that `match` accepts; null when none.
    template <typename Match>
    T* Find(std::size_t hash, const Match& match) {
        return const_cast<T*>(std::as_const(*this).Find(hash, match));
    }
    template <typename Match>
    const T* Find(std::size_t hash, const Match& match) const {
        if (_slots.empty()) return nullptr;
        const std::size_t tag = Tag(hash);
        for (std::size_t at = Home(tag);; at = Next(at)) {
            const Slot& slot = _slots[at];
            if (slot.tag == 0) return nullptr;
            if (slot.tag == tag && match(slot.value)) return &slot.value;
        }
    }
    // Files the value; the caller knows its key is not in the index yet.
    void Insert(std::size_t hash, T value) {
        if ((_count + 1) * 2 > _slots.size()) Grow(_slots.empty() ? MinCapacity : _slots.size() * 2);
        Place(Tag(hash), std::move(value));
        ++_count;
    }
    // Removes the first entry under `hash` that `match` accepts; false when none.
    template <typename Match>
    bool Erase(std::size_t hash, const Match& match) {
        if (_slots.empty()) return false;
        const std::size_t tag = Tag(hash);
        std::size_t at = Home(tag);
        for (;; at = Next(at)) {
            if (_slots[at].tag == 0) return false;
            if (_slots[at].tag == tag && match(_slots[at].value)) break;
        }
        // Later entries of the same run move back into the hole when their
        // home allows, so a lookup never meets a gap before its entry.
        for (std::size_t hole = at, later = Next(at);; later = Next(later)) {
            Slot& next = _slots[later];
            if (next.tag == 0) {
                _slots[hole] = Slot{};
                break;
            }
            const std::size_t home = Home(next.tag);
            const bool stays = hole <= later ? (hole < home && home <= later) : (hole < home || home <= later);
            if (stays) continue;
            _slots[hole] = std::move(next);
            hole = later;
        }
        --_count;
        return true;
    }

private:
    static constexpr std::size_t MinCapacity = 16;
    struct Slot {
        std::size_t tag = 0;  // the hash with its lowest bit set; 0 is an empty slot
        T value{};
    };
    static std::size_t Tag(std::size_t hash) { return hash | 1u; }
    // Hashes of small numbers are the numbers: a multiply spreads them over the table.
    std::size_t Home(std::size_t tag) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(tag) * 0x9E3779B97F4A7C15ull) >> _shift);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (_slots.size() - 1); }
    void Place(std::size_t tag, T value) {
        std::size_t at = Home(tag);
        while (_slots[at].tag != 0) at = Next(at);
        _slots[at] = Slot{tag, std::move(value)};
    }
    void Grow(std::size_t capacity) {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.resize(capacity);
        _shift = 64;
        for (std::size_t size = capacity; size > 1; size >>= 1) --_shift;
        for (Slot& slot : old)
            if (slot.tag != 0) Place(slot.tag, std::move(slot.value));
    }

    std::vector<Slot> _slots;  // a power of two in size, at most half full
    std::size_t _count = 0;
    unsigned _shift = 64;
};

}  // namespace Engine
