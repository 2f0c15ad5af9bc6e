#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"

namespace Tundralis {

// Values stored under random integer keys handed out on Add, so independent
// callers can change and remove their own entry by the key they were given.
template <typename T>
class UniqueKeyList {
public:
    static constexpr int kMaxKeyAttempts = 10000;

    UniqueKeyList() = default;

    int Add(T value) {
        const int key = GetUniqueKey();
        _values.insert(key, std::move(value));
        return key;
    }

    // Replaces the value of an existing key; false (nothing changed) otherwise.
    bool Set(int key, T value) {
        auto it = _values.find(key);
        if (it == _values.end()) return false;
        it->second = std::move(value);
        return true;
    }

    bool HasKey(int key) const { return _values.contains(key); }

    void ForceSet(int key, T value) { _values.insert_or_assign(key, std::move(value)); }

    bool Remove(int key) { return _values.erase(key); }

    // Throws std::runtime_error when every candidate drawn is taken.
    int GetUniqueKey() const {
        for (int attempt = 0; attempt < kMaxKeyAttempts; ++attempt) {
            // The upper bound is exclusive, so the largest int is never drawn.
            const int candidate =
                Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            if (!_values.contains(candidate)) return candidate;
        }
        throw std::runtime_error("KeyList can't generate new key. List too large?");
    }

    // A live view of the values in the map's order (hand-made: clang 14
    // rejects libstdc++ 12's views over this map).
    class ValuesView {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using pointer = const T*;
            using reference = const T&;

            Iterator() = default;
            explicit Iterator(typename Engine::OrderedMap<int, T>::const_iterator at) : _at(at) {}
            reference operator*() const { return _at->second; }
            pointer operator->() const { return &_at->second; }
            Iterator& operator++() {
                ++_at;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++_at;
                return before;
            }
            bool operator==(const Iterator&) const = default;

        private:
            typename Engine::OrderedMap<int, T>::const_iterator _at{};
        };

        explicit ValuesView(const Engine::OrderedMap<int, T>& values) : _values(&values) {}
        Iterator begin() const { return Iterator(_values->begin()); }
        Iterator end() const { return Iterator(_values->end()); }

    private:
        const Engine::OrderedMap<int, T>* _values;
    };
    ValuesView GetAllValues() const { return ValuesView(_values); }

    size_t Count() const { return _values.size(); }

private:
    Engine::OrderedMap<int, T> _values;
};

}  // namespace Tundralis
