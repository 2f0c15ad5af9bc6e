/*
 * Chooses the items a loot box drops: its default list, or the list the expedition model returns
 * for the box's spawn point.
 */
#include "upgrades/stateful/LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour.h"

#include <vector>

#include "hud/HolderModels.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/stateful/ILootBoxDropOverride.h"

namespace Tundralis {

void LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour::DropLootBoxItems() {
    std::vector<ItemTypeAmountPair> items = DefaultDropSettings();
    IModelsHolder* models = InvokeRetriveModels();
    const auto* expedition =
        models != nullptr ? UI::FindHolderModel<const Gameplay::Expeditions::ILootBoxDropOverride>(*models) : nullptr;
    // For an object of another entity type the cast gives null, and the default list drops.
    const auto* entity = dynamic_cast<const StateChangableObjectEntity*>(ChangeableObject());
    if (expedition != nullptr && entity != nullptr) {
        // Filled separately, so a false result leaves the defaults in place.
        std::vector<ItemTypeAmountPair> overridden;
        if (expedition->TryGetLootBoxDropOverride(SerializableGuid(entity->SpawnPointID()), overridden))
            items = std::move(overridden);
    }
    DropItems(items);
}

}  // namespace Tundralis
