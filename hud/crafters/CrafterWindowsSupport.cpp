/*
 * Answers three questions about a crafter in the scene: how it looks, which UI owner it has, and
 * whether it needs its window at scene start. The last one walks the scene registry and uses the
 * owner lookup as part of its filter.
 */
#include "hud/crafters/CrafterWindowsSupport.h"

#include "crafting/CraftModel.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/MultiCrafter.h"
#include "hud/HolderModels.h"
#include "hud/INpcLook.h"
#include "platform/assets/ScriptableObject.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/InteractionWatch.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

// A missing settings asset and one that is not a look both end as null, because dynamic_cast
// passes null through.
const INpcLook* NpcLookOf(const ICrafterNPC& crafter) { return dynamic_cast<const INpcLook*>(crafter.NpcSettings()); }

Brask::UICore::UIOwner* CrafterOwnerOf(MultiCrafter& crafter) {
    return crafter.UIOwner() != nullptr ? crafter.UIOwner() : crafter.GetComponent<Brask::UICore::UIOwner>();
}

std::vector<Gameplay::IInteractable*> InitialCrafters(IModelsHolder& models, bool (*kind)(CrafterType)) {
    std::vector<Gameplay::IInteractable*> objects;
    const CraftModel* crafts = FindHolderModel<CraftModel>(models);
    // Without a craft model the list is empty, even for a crafter the player stands at.
    if (crafts == nullptr) return objects;
    auto* interaction = FindHolderModel<Gameplay::CharacterInteractionModel>(models);
    for (IMultiCrafter* registered : SceneObjectsRegistry::GetAllConfigurable<IMultiCrafter>()) {
        auto* crafter = dynamic_cast<MultiCrafter*>(registered);
        // The registry hands out interface pointers, so entries that are not a MultiCrafter are
        // dropped before the predicate sees them.
        if (crafter == nullptr || !kind(crafter->CrafterType())) continue;
        // The UI owner is demanded only on the crafting side: a crafter the player stands at is
        // listed with or without one.
        if (Gameplay::InteractionWatch::IsUnder(interaction, *crafter) ||
            (crafts->CheckAnyCrafting(*crafter) && CrafterOwnerOf(*crafter) != nullptr))
            objects.push_back(crafter);
    }
    return objects;
}

}  // namespace Tundralis::UI
