#pragma once

#include "hud/windows/CraftWorldWindowViewModelBase.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// A station window's collaborators looked up in the holder, for the workshop
// (null for a station that is no workshop) and its product provider.
CraftWorldWindowCollaborators CraftWorldWindowCollaboratorsOf(IModelsHolder& models, Workshop* workshop,
                                                              const IItemIdProvider* product);

// Fills the world-window rows of the workshops: the shovel and axe benches
// (rows 2 and 3: the tool-upgrade window while the next tool of the kind
// exists within this scene's cap, else the bench waits; the cap hides it) and
// every other workshop (row 4: its recipe's craft window, unless one shows).
void RegisterWorkshopRows();

}  // namespace Tundralis::UI
