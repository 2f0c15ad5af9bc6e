/*
 * Shows a virtual workshop by opening the window of its crafter NPC.
 */
#include "crafting/VirtualWorkshop.h"

#include "crafting/ICrafterWindows.h"

namespace Tundralis {

void VirtualWorkshop::Show() {
    if (_windows != nullptr && CrafterNPC != nullptr) _windows->ShowCrafterWindow(*CrafterNPC);
}

}  // namespace Tundralis
