#pragma once

#include <iterator>

namespace Fuzz {

// Two insertion-ordered maps hold the same pairs in the same order.
template <typename Map>
bool SameEntries(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    auto left = a.begin();
    for (auto right = b.begin(); right != b.end(); ++left, ++right)
        if (left->first != right->first || left->second != right->second) return false;
    return true;
}

}  // namespace Fuzz
