#pragma once

#include <cstdint>

namespace Tundralis {

// The kinds of gathering tool the player can hold, one of each.
enum class GatheringToolType : std::int32_t {
    Undefined = 0,
    Main = 1,
    Flamethrower = 2,
    Shovel = 3,
};

}  // namespace Tundralis
