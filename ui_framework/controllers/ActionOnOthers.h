#pragma once

#include <cstdint>

namespace Brask::UICore {

// What a new window does to the windows already on its stack.
enum class ActionOnOthers : std::int32_t {
    None = 0,
    ReleaseAll = 1,
    HideAll = 2,
};

}  // namespace Brask::UICore
