#pragma once

namespace Tundralis {

// How many of one required item the inventory still lacks after what was put
// in, and whether it holds enough for the rest.
struct ItemsLeft {
    int ItemsLeftCount = 0;
    bool HasEnough = false;
};

}  // namespace Tundralis
