#pragma once

namespace Tundralis::Gameplay {

// The floor the avatar is on, for the camera's focus routes.
enum class LocationArea { MainFloor = 0, Basement = 1 };

}  // namespace Tundralis::Gameplay
