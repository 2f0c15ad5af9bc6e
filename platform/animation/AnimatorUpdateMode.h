#pragma once

namespace Engine {

// Which clock advances an animator: the game's scaled time, or unscaled
// time that runs on while the time scale is 0.
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

}  // namespace Engine
