#pragma once

#include <cstdint>

namespace Tundralis::UI {

// The look of a crafter window row: short of items, choosing an amount, crafting, done.
enum class CrafterWindowItemState : std::int32_t {
    NotEnough = 0,
    SelectAmount = 1,
    InProgress = 2,
    Completed = 3,
};

}  // namespace Tundralis::UI
