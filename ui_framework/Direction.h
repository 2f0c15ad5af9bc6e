#pragma once

namespace Brask::UICore {

// A side of the screen: where a tooltip opens, which way a swipe went.
enum class Direction : int {
    None = -1,
    Up = 0,
    Down = 1,
    Right = 2,
    Left = 3,
};

}  // namespace Brask::UICore
