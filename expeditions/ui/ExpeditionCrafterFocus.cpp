#include "expeditions/ui/ExpeditionCrafterFocus.h"

#include "crafting/IMultiCrafter.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/ICameraFocusable.h"

namespace Tundralis::Gameplay {

void FocusCameraOnCrafter(ItemSourceModel* itemSource, CrafterId crafter, bool onlyWhenPresent) {
    if (itemSource == nullptr) return;
    auto* npc = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(crafter), true);
    if (onlyWhenPresent && npc == nullptr) return;
    itemSource->FocusCameraOnObject(dynamic_cast<ICameraFocusable*>(npc), nullptr);
}

}  // namespace Tundralis::Gameplay
