#pragma once

#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Engine {

// A hash map that iterates in insertion order (erasing and re-inserting a key
// moves it to the end), as the design's dictionaries do.
template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) { for (const auto& e : other) insert(e.first, e.second); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            clear();
            for (const auto& e : other) insert(e.first, e.second);
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _index.clear();
        _items.clear();
    }
    void reserve(size_t count) { _index.reserve(count); }

    bool contains(const K& key) const { return _index.find(Ref(key)) != _index.end(); }

    iterator find(const K& key) {
        auto it = _index.find(Ref(key));
        return it == _index.end() ? _items.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = _index.find(Ref(key));
        return it == _index.end() ? _items.end() : const_iterator(it->second);
    }

    // The same trying `hint` first: a caller walking the keys in the map's
    // order passes the entry after the last one found and skips the hashing.
    iterator find(const K& key, iterator hint) {
        if (hint != _items.end() && Eq{}(hint->first, key)) return hint;
        return find(key);
    }

    // Adds the pair when the key is new; keeps the existing value otherwise.
    std::pair<iterator, bool> insert(const K& key, V value) {
        auto it = _index.find(Ref(key));
        if (it != _index.end()) return {it->second, false};
        _items.emplace_back(key, std::move(value));
        auto last = std::prev(_items.end());
        _index.emplace(Ref(last->first), last);
        return {last, true};
    }

    // Replaces the value in place (keeping the key's position) or appends.
    iterator insert_or_assign(const K& key, V value) {
        auto it = _index.find(Ref(key));
        if (it != _index.end()) {
            it->second->second = std::move(value);
            return it->second;
        }
        return insert(key, std::move(value)).first;
    }

    V& operator[](const K& key) { return insert(key, V{}).first->second; }

    V& at(const K& key) {
        auto it = _index.find(Ref(key));
        if (it == _index.end()) throw std::out_of_range("OrderedMap: key not found");
        return it->second->second;
    }
    const V& at(const K& key) const {
        auto it = _index.find(Ref(key));
        if (it == _index.end()) throw std::out_of_range("OrderedMap: key not found");
        return it->second->second;
    }

    bool TryGetValue(const K& key, V& value) const {
        auto it = _index.find(Ref(key));
        if (it == _index.end()) return false;
        value = it->second->second;
        return true;
    }

    bool erase(const K& key) {
        auto it = _index.find(Ref(key));
        if (it == _index.end()) return false;
        auto item = it->second;
        _index.erase(it);
        _items.erase(item);
        return true;
    }

    iterator erase(iterator position) {
        _index.erase(Ref(position->first));
        return _items.erase(position);
    }

private:
    // The index refers to the keys in the list's nodes (they never move)
    // instead of holding a copy of each.
    struct KeyRef {
        const K* key;
    };
    struct RefHash {
        [[no_unique_address]] Hash hash;
        size_t operator()(KeyRef ref) const { return hash(*ref.key); }
    };
    struct RefEq {
        [[no_unique_address]] Eq eq;
        bool operator()(KeyRef a, KeyRef b) const { return eq(*a.key, *b.key); }
    };
    static KeyRef Ref(const K& key) { return KeyRef{&key}; }

    List _items;
    std::unordered_map<KeyRef, iterator, RefHash, RefEq> _index;
};

}  // namespace Engine
