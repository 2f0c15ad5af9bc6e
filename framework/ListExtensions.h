#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/Random.h"

namespace Brask {

// In-place shuffles drawing from the engine's shared random generator.
class ListExtensions {
public:
    // Fisher-Yates, forward: element i swaps with one drawn from i..count-1.
    template <typename List>
    static List& Shuffle(List& list) {
        ShuffleRange(list, 0, list.size());
        return list;
    }

    // Elements are (value, order) pairs; each run of consecutive equal orders
    // is shuffled in place and runs keep their places.
    template <typename List>
    static List& ShuffleOrdered(List& list) {
        const size_t count = list.size();
        size_t start = 0;
        while (start < count) {
            size_t end = start + 1;
            while (end < count && list[end].second == list[start].second) ++end;
            ShuffleRange(list, start, end);
            start = end;
        }
        return list;
    }

private:
    template <typename List>
    static void ShuffleRange(List& list, size_t begin, size_t end) {
        if (end - begin < 2) return;
        for (size_t i = begin; i + 1 < end; ++i) {
            const auto r = static_cast<size_t>(Engine::Random::Range(static_cast<int>(i), static_cast<int>(end)));
            using std::swap;
            swap(list[i], list[r]);
        }
    }
};

}  // namespace Brask
