#pragma once

#include "crafting/CrafterId.h"

namespace Tundralis::Gameplay {

class ICameraFocusable;

// The crafter NPC of that id, for the camera; none when the scene has no such crafter.
ICameraFocusable* CrafterCameraTarget(CrafterId crafter);

}  // namespace Tundralis::Gameplay
