/*
 * Copies what a showcase needs out of an item's settings in the constructor; the getters then
 * return the stored values without going back to the settings.
 */
#include "items/views/EquipmentItemShowcaseViewModel.h"

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "items/catalogue/DogCosmeticsSettings.h"
#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/NpcGunSettings.h"

namespace Tundralis {

EquipmentItemShowcaseViewModel::EquipmentItemShowcaseViewModel(const ItemViewSettings& settings, ItemId itemId,
                                                               int level) {
    const ItemSettings* item = settings.items != nullptr ? settings.items->Get(itemId, true) : nullptr;
    const auto* equipment = dynamic_cast<const EquipmentComponentSettings*>(item);
    // Covers a missing catalogue, an item not found and an item of another kind, since
    // dynamic_cast of null is null. The object keeps its defaults: empty texts, level 0 and no
    // visible level.
    if (equipment == nullptr) {
        ItemsLog::Error(
            Brask::TextFormat::Format("There is no equipment component settings for item {0}", ItemIdText(itemId)));
        return;
    }
    _name = equipment->NameSingular();
    _icon = equipment->ShowcaseIcon();
    if (settings.backgrounds != nullptr) {
        _backgroundIcon =
            settings.backgrounds->GetBackground(itemId, equipment->Category(), equipment->EquipmentBackgroundType());
        // With no icon data for the type the text stays empty, and the view then hides the slot
        // background.
        if (const EquipmentTypeIconData* type = settings.backgrounds->GetEquipmentTypeIcon(equipment->EquipmentType()))
            _equipmentTypeIcon = type->_icon;
    }
    _equipmentLevel = level;
    // The level is already stored at this point; only its display is turned off.
    if (dynamic_cast<const NpcGunSettings*>(equipment) != nullptr) {
        _isNpcEquipment = true;
        _isLevelVisible = false;
        return;
    }
    _isLevelVisible = dynamic_cast<const DogCosmeticsSettings*>(equipment) == nullptr;
}

}  // namespace Tundralis
