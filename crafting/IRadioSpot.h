#pragma once

#include "crafting/ICameraFocusable.h"

namespace Tundralis {

// The scene's radio. The scene component registers in the scene objects
// registry under this interface and its GUID.
class IRadioSpot : public Gameplay::ICameraFocusable {};

}  // namespace Tundralis
