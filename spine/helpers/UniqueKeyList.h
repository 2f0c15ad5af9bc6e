#pragma once

#include <cstdint>
#include <limits>
#include <ranges>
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

    // A live view of the values in the map's order.
    auto GetAllValues() const { return std::views::values(_values); }

    size_t Count() const { return _values.size(); }

private:
    Engine::OrderedMap<int, T> _values;
};

}  // namespace Tundralis
