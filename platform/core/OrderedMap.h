#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/NodePool.h"

namespace Engine {

// A hash map that iterates in insertion order (erasing and re-inserting a key
// moves it to the end), as the design's dictionaries do. Entries never move:
// iterators and addresses stay valid until their entry is erased. The
// entries come from the map's own node pool: adding hundreds of keys makes a
// few allocations, and reserve makes room for the entries too.
template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type, NodePoolAllocator<value_type>>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) {
        reserve(other.size());
        for (const auto& e : other) insert(e.first, e.second);
    }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            clear();
            reserve(other.size());
            for (const auto& e : other) insert(e.first, e.second);
        }
        return *this;
    }
    // The entries change hands (their addresses stay); the source is left empty.
    OrderedMap(OrderedMap&& other) noexcept
        : _items(std::move(other._items)), _slots(std::move(other._slots)) {
        other.Empty();
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this != &other) {
            _items = std::move(other._items);
            _slots = std::move(other._slots);
            other.Empty();
        }
        return *this;
    }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    // Keeps the index's room, as a reused map fills again to about its old size.
    void clear() {
        _items.clear();
        std::fill(_slots.begin(), _slots.end(), Slot{});
    }
    void reserve(size_t count) {
        size_t capacity = kMinCapacity;
        while (count * 4 > capacity * 3) capacity *= 2;
        if (capacity > _slots.size()) Rehash(capacity);
        if (count <= _items.size()) return;
        std::shared_ptr<NodePool> pool = _items.get_allocator().Pool();
        if (!pool) {
            // No entry was ever made, so the list is empty: it takes a pool now.
            pool = std::make_shared<NodePool>();
            List empty{NodePoolAllocator<value_type>(pool)};
            _items.swap(empty);
        }
        pool->Reserve(count);
    }

    bool contains(const K& key) const { return Locate(key, HashOf(key)).found; }

    // A key's hash as the map takes it in the calls below: a caller that
    // looks a key up and then adds it, or files it elsewhere too, hashes it once.
    static size_t HashOf(const K& key) {
        const size_t hash = Hash{}(key);
        return hash == 0 ? 1 : hash;
    }
    iterator find_hashed(const K& key, size_t hash) {
        auto at = Locate(key, hash);
        return at.found ? _slots[at.slot].item : _items.end();
    }

    iterator find(const K& key) {
        auto at = Locate(key, HashOf(key));
        return at.found ? _slots[at.slot].item : _items.end();
    }
    const_iterator find(const K& key) const {
        auto at = Locate(key, HashOf(key));
        return at.found ? const_iterator(_slots[at.slot].item) : _items.end();
    }

    // Fetches the index slot a lookup of `key` reads first: a caller adding
    // many keys asks a few keys ahead, so the index's cache misses overlap.
    void Prefetch(const K& key) const {
        if (!_slots.empty()) __builtin_prefetch(&_slots[Home(HashOf(key))]);
    }

    // The same trying `hint` first: a caller walking the keys in the map's
    // order passes the entry after the last one found and skips the hashing.
    iterator find(const K& key, iterator hint) {
        if (hint != _items.end() && Eq{}(hint->first, key)) return hint;
        return find(key);
    }

    // Adds the pair when the key is new; keeps the existing value otherwise.
    std::pair<iterator, bool> insert(const K& key, V value) {
        return insert_hashed(key, std::move(value), HashOf(key));
    }
    // The same with the key's HashOf.
    std::pair<iterator, bool> insert_hashed(const K& key, V value, size_t hash) {
        auto at = Locate(key, hash);
        if (at.found) return {_slots[at.slot].item, false};
        if ((_items.size() + 1) * 4 > _slots.size() * 3) {
            Rehash(_slots.empty() ? kMinCapacity : _slots.size() * 2);
            at = Locate(key, hash);
        }
        _items.emplace_back(key, std::move(value));
        auto last = std::prev(_items.end());
        _slots[at.slot] = Slot{hash, last};
        return {last, true};
    }

    // The same with the value made in place from `args`: nothing is built to
    // be moved in (a store adding hundreds of new texts at once).
    template <typename... Args>
    std::pair<iterator, bool> try_emplace_hashed(const K& key, size_t hash, Args&&... args) {
        auto at = Locate(key, hash);
        if (at.found) return {_slots[at.slot].item, false};
        if ((_items.size() + 1) * 4 > _slots.size() * 3) {
            Rehash(_slots.empty() ? kMinCapacity : _slots.size() * 2);
            at = Locate(key, hash);
        }
        _items.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        auto last = std::prev(_items.end());
        _slots[at.slot] = Slot{hash, last};
        return {last, true};
    }

    // Replaces the value in place (keeping the key's position) or appends.
    iterator insert_or_assign(const K& key, V value) {
        auto it = find(key);
        if (it != _items.end()) {
            it->second = std::move(value);
            return it;
        }
        return insert(key, std::move(value)).first;
    }

    V& operator[](const K& key) { return insert(key, V{}).first->second; }

    V& at(const K& key) {
        auto it = find(key);
        if (it == _items.end()) throw std::out_of_range("OrderedMap: key not found");
        return it->second;
    }
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == _items.end()) throw std::out_of_range("OrderedMap: key not found");
        return it->second;
    }

    bool TryGetValue(const K& key, V& value) const {
        auto it = find(key);
        if (it == _items.end()) return false;
        value = it->second;
        return true;
    }

    bool erase(const K& key) {
        auto at = Locate(key, HashOf(key));
        if (!at.found) return false;
        auto item = _slots[at.slot].item;
        Vacate(at.slot);
        _items.erase(item);
        return true;
    }

    iterator erase(iterator position) {
        // The entry's own slot, told apart from equal hashes by the node itself.
        const size_t mask = _slots.size() - 1;
        const size_t hash = HashOf(position->first);
        size_t slot = Home(hash);
        while (_slots[slot].item != position) slot = (slot + 1) & mask;
        Vacate(slot);
        return _items.erase(position);
    }

private:
    // The index: open addressing with linear probing in one array, so a
    // lookup reads one slot (the key's hash is kept beside it) and adding a
    // key allocates nothing until the array grows. A power of two in size,
    // at most three quarters full.
    struct Slot {
        size_t hash = 0;  // 0: empty
        iterator item{};
    };
    struct Location {
        size_t slot = 0;  // the key's slot, or the empty one where it would go
        bool found = false;
    };
    static constexpr size_t kMinCapacity = 8;

    // Fibonacci hashing: the top bits of the product, so identity hashes of
    // ids and pointers spread too.
    size_t Home(size_t hash) const {
        const auto mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> (64 - std::countr_zero(_slots.size())));
    }

    Location Locate(const K& key, size_t hash) const {
        if (_slots.empty()) return {};
        const size_t mask = _slots.size() - 1;
        for (size_t slot = Home(hash);; slot = (slot + 1) & mask) {
            const Slot& s = _slots[slot];
            if (s.hash == 0) return {slot, false};
            if (s.hash == hash && Eq{}(s.item->first, key)) return {slot, true};
        }
    }

    void Rehash(size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(_slots);
        const size_t mask = capacity - 1;
        for (const Slot& s : old) {
            if (s.hash == 0) continue;
            size_t slot = Home(s.hash);
            while (_slots[slot].hash != 0) slot = (slot + 1) & mask;
            _slots[slot] = s;
        }
    }

    // Empties a slot and pulls later entries of its run back, so every
    // key stays reachable from its home without markers.
    void Vacate(size_t hole) {
        const size_t mask = _slots.size() - 1;
        for (size_t next = (hole + 1) & mask; _slots[next].hash != 0; next = (next + 1) & mask) {
            const size_t home = Home(_slots[next].hash);
            // The entry may fill the hole when the hole lies between its home and it.
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole] = Slot{};
    }

    void Empty() noexcept {
        _items.clear();
        _slots.clear();
    }

    List _items;
    std::vector<Slot> _slots;
};

}  // namespace Engine
