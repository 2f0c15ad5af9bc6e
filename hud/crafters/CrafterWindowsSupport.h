#pragma once

#include <vector>

#include "crafting/CrafterType.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {
class ICrafterNPC;
class IModelsHolder;
class INpcLook;
class MultiCrafter;
namespace Gameplay {
class IInteractable;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The crafter's display asset as a look (name, portrait); null without one.
const INpcLook* NpcLookOf(const ICrafterNPC& crafter);
// The crafter's authored UI owner, else the one on its own object; null without either.
Brask::UICore::UIOwner* CrafterOwnerOf(MultiCrafter& crafter);
// At scene start: the scene's crafters of the kinds the predicate takes that the
// player stands at, or that have any craft record and a UI owner.
std::vector<Gameplay::IInteractable*> InitialCrafters(IModelsHolder& models, bool (*kind)(CrafterType));

}  // namespace Tundralis::UI
