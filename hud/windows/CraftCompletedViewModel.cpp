/*
 * Copies what the finished-craft panel shows into strings once, at construction, so the getters
 * need neither the record nor the catalogue afterwards.
 */
#include "hud/windows/CraftCompletedViewModel.h"

#include "crafting/ICraftingItem.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis::UI {

CraftCompletedViewModel::CraftCompletedViewModel(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                                                 const ICraftingItem& record)
    : _countText(std::to_string(record.Count())) {
    const ItemSettings* item = items != nullptr ? items->Get(record.ItemId(), true) : nullptr;
    // The count was already set in the initialiser list, so an item without settings still shows
    // its amount, with icon, tier and label empty.
    if (item == nullptr) return;
    _objectIcon = item->Icon();
    _labelText = item->NamePlural();
    if (backgrounds != nullptr)
        _tierIcon = backgrounds->GetBackground(record.ItemId(), item->Category(), EquipmentBackgroundType::Default);
}

}  // namespace Tundralis::UI
