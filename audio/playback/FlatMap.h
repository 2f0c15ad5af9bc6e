#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace KorvaneAudio {

// Hash of a key: the key's own GetHashCode() when it has one, else std::hash,
// spread so that aligned pointers do not crowd the low bits.
template <typename K>
struct FlatHash {
    std::size_t operator()(const K& key) const {
        std::uint64_t h;
        if constexpr (requires { key.GetHashCode(); }) h = static_cast<std::uint32_t>(key.GetHashCode());
        else h = static_cast<std::uint64_t>(std::hash<K>{}(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

// Open-addressing map for the playback engine's indexes: inserting and
// erasing allocate nothing while the map stays within the capacity it was
// given (it grows, and allocates, only beyond it). Erasing shifts back the
// following entries, so there are no tombstones to clean.
template <typename K, typename V, typename Hash = FlatHash<K>>
class FlatMap {
public:
    explicit FlatMap(std::size_t capacity = 16) { Rehash(capacity); }

    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }

    V* Find(const K& key) {
        const std::size_t slot = Locate(key);
        return slot == npos ? nullptr : &*_slots[slot].value;
    }
    const V* Find(const K& key) const { return const_cast<FlatMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Locate(key) != npos; }

    // The value under key, default-made when new.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        if ((_size + 1) * 2 > _slots.size()) Rehash(_slots.size());
        std::size_t slot = Hash{}(key) & _mask;
        while (_slots[slot].used) slot = (slot + 1) & _mask;
        _slots[slot].used = true;
        _slots[slot].key = key;
        _slots[slot].value.emplace();
        ++_size;
        return *_slots[slot].value;
    }

    bool Erase(const K& key) {
        std::size_t hole = Locate(key);
        if (hole == npos) return false;
        Clear(hole);
        // Move later entries of the same run back into the hole.
        std::size_t next = (hole + 1) & _mask;
        while (_slots[next].used) {
            const std::size_t home = Hash{}(_slots[next].key) & _mask;
            const bool between = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
            if (between) {
                _slots[hole].used = true;
                _slots[hole].key = std::move(_slots[next].key);
                _slots[hole].value = std::move(_slots[next].value);
                Clear(next);
                hole = next;
            }
            next = (next + 1) & _mask;
        }
        --_size;
        return true;
    }

    void Clear() {
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i].used) Clear(i);
        _size = 0;
    }

    // Visits every entry; the visitor must not change the map.
    template <typename F>
    void ForEach(F&& visit) {
        for (auto& slot : _slots)
            if (slot.used) visit(static_cast<const K&>(slot.key), *slot.value);
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct Slot {
        bool used = false;
        K key{};
        std::optional<V> value;
    };

    std::size_t Locate(const K& key) const {
        std::size_t slot = Hash{}(key) & _mask;
        while (_slots[slot].used) {
            if (_slots[slot].key == key) return slot;
            slot = (slot + 1) & _mask;
        }
        return npos;
    }

    void Clear(std::size_t slot) {
        _slots[slot].used = false;
        _slots[slot].key = K{};
        _slots[slot].value.reset();
    }

    void Rehash(std::size_t capacity) {
        std::size_t size = 8;
        while (size < capacity * 2) size *= 2;
        std::vector<Slot> old = std::move(_slots);
        _slots.clear();
        _slots.resize(size);
        _mask = size - 1;
        _size = 0;
        for (Slot& slot : old)
            if (slot.used) (*this)[slot.key] = std::move(*slot.value);
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    std::size_t _size = 0;
};

}  // namespace KorvaneAudio
