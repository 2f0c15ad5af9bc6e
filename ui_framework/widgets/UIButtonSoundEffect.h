#pragma once

namespace Brask::UICore {

// The sound a button plays on a click; only SimpleClick plays one.
enum class UIButtonSoundEffect : int {
    SimpleClick = 0,
};

}  // namespace Brask::UICore
