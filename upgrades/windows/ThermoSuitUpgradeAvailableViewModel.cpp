/*
 * Works out once, in the constructor, what the station offers next: a level, an icon, a button
 * label and the requirement rows. The inventory decides between an upgrade of the owned suit and a
 * first suit from the catalogue, and the workshop's recipe supplies the rows. Level, icon and
 * label are not updated afterwards, so a new offer object is needed once the suit has levelled up.
 */
#include "upgrades/windows/ThermoSuitUpgradeAvailableViewModel.h"

#include <memory>

#include "crafting/CraftSettings.h"
#include "hud/windows/UpgradeRequirementViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ThermoSuitSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ThermoSuit.h"

namespace Tundralis {

ThermoSuitUpgradeAvailableViewModel::ThermoSuitUpgradeAvailableViewModel(InventoryModel& inventory,
                                                                         const ItemsSettings* items,
                                                                         const CraftSettings* recipes,
                                                                         IItemSource* itemSource, WorkshopId workshop) {
    // If the inventory's manager is of another type, the cast gives null and the player is treated
    // as owning no suit.
    auto* equipment = dynamic_cast<EquipmentManager*>(inventory.EquipmentManager());
    const std::vector<Equipment*> owned =
        equipment != nullptr ? equipment->GetAllEquipmentWithId(ItemId::ThermoSuit) : std::vector<Equipment*>{};
    if (!owned.empty() && dynamic_cast<const ThermoSuit*>(owned.front()) != nullptr) {
        // Only the first owned suit counts: at level 3 the offer reads 4.
        _level = owned.front()->Level() + 1;
        _icon = owned.front()->ItemSettings().Icon();
        _buttonLabel = UpgradeLabel;
    } else {
        // Without a catalogue or a matching suit entry the level stays 0 and the icon empty, while
        // the label is still "Fix".
        if (items != nullptr)
            if (const auto* suit = dynamic_cast<const ThermoSuitSettings*>(items->Get(ItemId::ThermoSuit, true))) {
                _level = suit->StartingLevel();
                _icon = suit->Icon();
            }
        _buttonLabel = FixLabel;
    }
    const UpgradableItemCraftSettings* recipe = recipes != nullptr ? recipes->GetUpgradableItem(workshop) : nullptr;
    // A workshop without an upgrade recipe, such as None, leaves the offer with its level, icon
    // and label but no rows.
    if (recipe == nullptr) return;
    for (const ItemCraftRequirement& requirement : recipe->Requirements().InstantlyRequiredItems())
        _requirements.push_back(std::make_shared<UI::UpgradeRequirementViewModel>(
            items, inventory, itemSource, ItemTypeAmountPair(requirement.Id, requirement.Amount)));
}

// The list is not cleared, so an explicit call followed by the destructor disposes each row twice;
// a row's Dispose must tolerate that.
void ThermoSuitUpgradeAvailableViewModel::Dispose() {
    for (const auto& requirement : _requirements) requirement->Dispose();
}

}  // namespace Tundralis
