#pragma once

#include "crafting/ICameraFocusable.h"

namespace Tundralis {

// The exit of a scavenge scene. The scene component registers in the scene
// objects registry under this interface and an integer id.
class IScavengeExit : public Gameplay::ICameraFocusable {};

}  // namespace Tundralis
