#include "expeditions/ui/ExpeditionCrafterFocus.h"

#include "crafting/ICameraFocusable.h"
#include "crafting/IMultiCrafter.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

ICameraFocusable* CrafterCameraTarget(CrafterId crafter) {
    return dynamic_cast<ICameraFocusable*>(SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(crafter), true));
}

}  // namespace Tundralis::Gameplay
