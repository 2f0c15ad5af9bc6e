/*
 * Builds the product cell's contents: CraftItemLook::Of turns an item id into name, icon and tier,
 * and the constructor adds the chosen amount and the enough flag.
 */
#include "hud/windows/CraftResultingItemViewModel.h"

#include <utility>

#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis::UI {

CraftItemLook CraftItemLook::Of(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds, ItemId item) {
    CraftItemLook look;
    const ItemSettings* settings = items != nullptr ? items->Get(item, true) : nullptr;
    // An item without settings gives an empty look instead of failing.
    if (settings == nullptr) return look;
    look.name = settings->NamePlural();
    look.icon = settings->Icon();
    if (backgrounds != nullptr)
        look.tierIcon = backgrounds->GetBackground(item, settings->Category(), EquipmentBackgroundType::Default);
    return look;
}

CraftResultingItemViewModel::CraftResultingItemViewModel(CraftItemLook look, int maxCraftable, int selectedCount,
                                                         bool checkSufficiency)
    : _look(std::move(look)), _count(std::to_string(selectedCount)) {
    // With checking on, a maxCraftable of 0 gives false and 1 gives true; with it off the flag is
    // true even at 0.
    _hasEnough.SetValue(!(checkSufficiency && maxCraftable < 1));
}

}  // namespace Tundralis::UI
