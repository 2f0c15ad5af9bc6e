/*
 * Builds the rows of the snowbike skins tab from the inventory. The tab walks all equipment and
 * picks skins by type; each row then finds its piece again by id among those of the skin slot and
 * makes its cell. The rows are built once in the constructor, so a skin gained later appears only
 * in a newly made view model.
 */
#include "items/views/SnowbikeSkinsViewModel.h"

#include <utility>

#include "framework/StringExtensions.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/EquipmentType.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/EquipmentItemViewModel.h"

namespace Tundralis {

SnowbikeSkinsSetViewModel::SnowbikeSkinsSetViewModel(ItemId skinId, InventoryModel& inventoryModel,
                                                     const ItemViewSettings& settings, ClickHandler onItemClick) {
    auto* manager = dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager());
    Equipment* skin = nullptr;
    if (manager != nullptr)
        for (Equipment* piece : manager->GetAllEquipmentForSlot(EquipmentSlot::SnowbikeSkin))
            if (piece->Id() == skinId) {
                skin = piece;
                break;
            }
    const ItemSettings* item = settings.items != nullptr ? settings.items->Get(skinId, true) : nullptr;
    // The name comes from the settings, not the owned piece, so a row can have a name and no cell.
    // Without item settings it is built from an empty string.
    _name = Brask::StringExtensions::RemoveWord(item != nullptr ? item->NameSingular() : std::string(), "Skin");
    // Otherwise the property keeps its null pointer, which the row view checks for.
    if (skin != nullptr)
        _skinViewModel.SetValue(std::make_shared<EquipmentItemViewModel>(*skin, inventoryModel, settings, true,
                                                                         std::move(onItemClick), true));
}

SnowbikeSkinsViewModel::SnowbikeSkinsViewModel(const ItemViewSettings& settings, InventoryModel& inventoryModel,
                                               SnowbikeSkinsSetViewModel::ClickHandler handleItemClick) {
    auto* manager = dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager());
    if (manager == nullptr) return;
    // The click handler is copied for each row; moving it would leave the later rows without one.
    for (Equipment* piece : manager->GetAllEquipment())
        if (piece->EquipmentType() == EquipmentType::SnowBikeSkin)
            _setViewModels.push_back(
                std::make_shared<SnowbikeSkinsSetViewModel>(piece->Id(), inventoryModel, settings, handleItemClick));
}

}  // namespace Tundralis
