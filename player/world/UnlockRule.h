#pragma once

namespace Tundralis::Gameplay {

// How a lockable area's lockers open it: all destroyed, or any one.
enum class UnlockRule : int { All = 0, Any = 1 };

}  // namespace Tundralis::Gameplay
