/*
 * Takes a snapshot of the owned suit for the panel shown after a claim, and drives the cover that
 * hides the station meanwhile. The suit is read in the constructor, so this object must be created
 * after the claim has raised the level. The cover is created there too, but its countdown waits
 * for the panel's show-completed call.
 */
#include "upgrades/windows/ThermoSuitUpgradedPanelViewModel.h"

#include <vector>

#include "crafting/MultiCrafter.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "items/catalogue/SpecialEquipmentItemSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

ThermoSuitUpgradedPanelViewModel::ThermoSuitUpgradedPanelViewModel(Brask::UICore::UIModel* ui, TimeModel* time,
                                                                   const IGameplayClock* clock,
                                                                   InventoryModel& inventory, MultiCrafter* station) {
    auto* equipment = dynamic_cast<EquipmentManager*>(inventory.EquipmentManager());
    const std::vector<Equipment*> owned =
        equipment != nullptr ? equipment->GetAllEquipmentWithId(ItemId::ThermoSuit) : std::vector<Equipment*>{};
    // With no suit owned the defaults stay: an empty icon, level 0 and a white accent.
    if (!owned.empty()) {
        const Equipment& suit = *owned.front();
        _icon = suit.ItemSettings().Icon();
        // This is the level after the claim; the previous one is derived from it, so 3 here is
        // shown as 2 before and 3 now.
        _newLevel = suit.Level();
        if (const auto* look = dynamic_cast<const SpecialEquipmentItemSettings*>(&suit.ItemSettings())) {
            _headerBackground = look->HeaderBackground();
            _accentColor = look->AccentColor();
        }
    }
    _cover = std::make_unique<UI::UpgradedPanelCover>(
        ui, time, clock, station != nullptr ? UI::CrafterOwnerOf(*station) : nullptr);
}

void ThermoSuitUpgradedPanelViewModel::HandleShowCompleted() {
    if (_cover != nullptr) _cover->StartCountdown();
}

void ThermoSuitUpgradedPanelViewModel::Dispose() {
    // The cover is kept after disposal, so the destructor disposes it again; its Dispose must
    // tolerate a second call.
    if (_cover != nullptr) _cover->Dispose();
}

}  // namespace Tundralis
