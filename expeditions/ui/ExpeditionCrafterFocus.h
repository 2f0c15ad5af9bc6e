#pragma once

#include "crafting/CrafterId.h"

namespace Tundralis {
class ItemSourceModel;
}

namespace Tundralis::Gameplay {

// The camera to the crafter NPC of that id; `onlyWhenPresent` checks first
// that the crafter is in the scene (a missing one is ignored either way).
void FocusCameraOnCrafter(ItemSourceModel* itemSource, CrafterId crafter, bool onlyWhenPresent);

}  // namespace Tundralis::Gameplay
