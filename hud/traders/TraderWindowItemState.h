#pragma once

#include <cstdint>

namespace Tundralis::UI {

// The look of a trader window row: no craft, the craft running, the craft
// done and waiting for its claim. A row view names it as its `State`.
enum class TraderWindowItemState : std::int32_t {
    Idle = 0,
    InProgress = 1,
    Completed = 2,
};

}  // namespace Tundralis::UI
